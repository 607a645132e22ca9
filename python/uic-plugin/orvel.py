# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# A plug-in of PyQt6's form compiler, pyuic6, and of PyQt6.uic.loadUi, which read it from PyQt6's
# uic/widget-plugins folder (PyQt6.uic.objcreator.widgetPluginPath).
#
# Forms saved with the Orvel Qt Designer plug-in name enumeration values in C++ by the namespace
# Orvel (<enum>Orvel::gsCircle</enum>). PyQt6's form readers look such a scope up as a class, and
# without this plug-in stop with "Unknown C++ class: Orvel"; with it the scope is the class Orvel
# of orvel.Gradient, which has every such value by that name (Orvel.gsCircle).

pluginType = MODULE  # noqa: F821  (given by PyQt6's plug-in loader)


def moduleInformation():
    return "orvel.Gradient", ("Orvel",)
