"""The Orvel gradient control for PyQt6.

The classes live in orvel.Gradient, the module that forms compiled by pyuic6 import
(``from orvel.Gradient import TGradient``); they are all here too.
"""

from PyQt6 import QtWidgets as _QtWidgets  # noqa: F401  (loads the modules the bindings import)

from .Gradient import *  # noqa: F401,F403
