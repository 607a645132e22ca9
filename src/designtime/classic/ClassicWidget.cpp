// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "ClassicWidget.h"

#include <QCoreApplication>
#include <QIcon>
#include <QWidget>
#include <cstring>
#include <utility>

namespace {

// The arrangement every classic control publishes, told once for all of them.
constexpr char ArrangementTips[] =
    R"(<tooltip name="Align">Where the form places the control: along one edge of the space still free (alTop, alBottom, alLeft, alRight), over all of what is left (alClient), or where it is (alNone).</tooltip>)"
    R"(<tooltip name="Anchors">The edges of the form the control keeps its distance to when the form changes size: anchored on both sides it stretches, on the far side only it moves.</tooltip>)";

// Each control has the icon Designer gives the Qt widget it looks most like, from Designer's own
// resources: in any host without them the widget box shows its default.
constexpr std::pair<const char *, const char *> Icons[] = {
    {"TForm", "widget"},
    {"TLabel", "label"},
    {"TBevel", "frame"},
    {"TSpeedButton", "toolbutton"},
    {"TTrackBar", "hslider"},
    {"TUpDown", "spinbox"},
    {"TEdit", "lineedit"},
    {"TGroupBox", "groupbox"},
    {"TRadioButton", "radiobutton"},
    {"TCheckBox", "checkbox"},
    {"TBitBtn", "pushbutton"},
    {"TShape", "frame"},
};

} // namespace

TClassicWidget::TClassicWidget(const TClassicControl &AControl, QObject *Parent)
    : QObject(Parent), FControl(AControl)
{
}

QString TClassicWidget::name() const
{
    return QString::fromLatin1(FControl.Name);
}

QString TClassicWidget::group() const
{
    return QString::fromLatin1(Group);
}

QString TClassicWidget::toolTip() const
{
    return QCoreApplication::translate("ClassicWidgetBox", FControl.ToolTip);
}

QString TClassicWidget::whatsThis() const
{
    return QCoreApplication::translate("ClassicWidgetBox", FControl.WhatsThis);
}

QString TClassicWidget::includeFile() const
{
    return QString::fromLatin1(FControl.Header);
}

QIcon TClassicWidget::icon() const
{
    for (const auto &[Name, Icon] : Icons)
        if (std::strcmp(Name, FControl.Name) == 0)
            return QIcon(QStringLiteral(":/qt-project.org/formeditor/images/widgets/%1.png")
                             .arg(QLatin1String(Icon)));
    return {};
}

QWidget *TClassicWidget::createWidget(QWidget *Parent)
{
    return FControl.Create(Parent);
}

QString TClassicWidget::domXml() const
{
    const QString Name = name();
    // A form's own class has the arrangement of its children to say, not one of its own.
    const bool IsForm = Name == QLatin1String("TForm");
    const QString Tips = QString::fromUtf8(FControl.Tips) +
                         (IsForm ? QString() : QString::fromLatin1(ArrangementTips));
    return QStringLiteral(R"(<ui language="c++"><widget class="%1" name="%2">%3</widget>)"
                          R"(<customwidgets><customwidget><class>%1</class><extends>%4</extends>)"
                          R"(<propertyspecifications>%5</propertyspecifications>)"
                          R"(</customwidget></customwidgets></ui>)")
        .arg(Name, Name.mid(1), QString::fromUtf8(FControl.Properties),
             QString::fromLatin1(FControl.Extends), Tips);
}
