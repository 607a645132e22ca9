// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientAccessible_p.h"

#include "Gradient.h"
#include "GradientProps_p.h"
#include "SystemColorNames_p.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMetaEnum>
#include <QVariant>
#include <array>
#include <utility>

using namespace Orvel::Internal;

namespace {

// The dynamic property the classic controls keep a control's hint in; read by name, so that the
// control needs nothing of the library that sets it.
constexpr char HintProperty[] = "Hint";

// The hint a form gave the control, as the classic property or as Qt's tool tip.
QString HintOf(const QWidget &Control)
{
    const QString Hint = Control.property(HintProperty).toString();
    return Hint.isEmpty() ? Control.toolTip() : Hint;
}

struct TNamedColor {
    TColor Color;
    const char *Name;
};

// The colours with a name of their own, as the colour constants give them.
constexpr std::array<TNamedColor, 16> NamedColors = {{
    {clBlack, QT_TRANSLATE_NOOP("TGradient", "black")},
    {clMaroon, QT_TRANSLATE_NOOP("TGradient", "maroon")},
    {clGreen, QT_TRANSLATE_NOOP("TGradient", "green")},
    {clOlive, QT_TRANSLATE_NOOP("TGradient", "olive")},
    {clNavy, QT_TRANSLATE_NOOP("TGradient", "navy")},
    {clPurple, QT_TRANSLATE_NOOP("TGradient", "purple")},
    {clTeal, QT_TRANSLATE_NOOP("TGradient", "teal")},
    {clGray, QT_TRANSLATE_NOOP("TGradient", "grey")},
    {clSilver, QT_TRANSLATE_NOOP("TGradient", "silver")},
    {clRed, QT_TRANSLATE_NOOP("TGradient", "red")},
    {clLime, QT_TRANSLATE_NOOP("TGradient", "lime")},
    {clYellow, QT_TRANSLATE_NOOP("TGradient", "yellow")},
    {clBlue, QT_TRANSLATE_NOOP("TGradient", "blue")},
    {clFuchsia, QT_TRANSLATE_NOOP("TGradient", "fuchsia")},
    {clAqua, QT_TRANSLATE_NOOP("TGradient", "aqua")},
    {clWhite, QT_TRANSLATE_NOOP("TGradient", "white")},
}};

// Indexed by TGrdShapeType.
constexpr std::array<const char *, 6> ShapeNames = {{
    QT_TRANSLATE_NOOP("TGradient", "a rectangle"),
    QT_TRANSLATE_NOOP("TGradient", "a square"),
    QT_TRANSLATE_NOOP("TGradient", "a rounded rectangle"),
    QT_TRANSLATE_NOOP("TGradient", "a rounded square"),
    QT_TRANSLATE_NOOP("TGradient", "a circle"),
    QT_TRANSLATE_NOOP("TGradient", "an ellipse"),
}};

// Indexed by TGradientType: the short phrase a gradient without a name of its own is called by.
constexpr std::array<const char *, 3> StyleNames = {{
    QT_TRANSLATE_NOOP("TGradient", "Radial gradient"),
    QT_TRANSLATE_NOOP("TGradient", "Linear gradient"),
    QT_TRANSLATE_NOOP("TGradient", "Bi-linear gradient"),
}};

QString Tr(const char *Text)
{
    return QCoreApplication::translate("TGradient", Text);
}

// A colour as a person would say it: its name when it has one, a system colour by the name of
// the setting it follows, any other by its three channels.
QString ColorPhrase(TColor Color)
{
    if (Color.IsSystem()) {
        const QMetaEnum Names = QMetaEnum::fromType<Orvel::TSystemColorName>();
        const char *Key = Names.valueToKey(static_cast<int>(SystemNameOf(Color)));
        //: %1 is the name of a system colour, such as clBtnFace
        return QCoreApplication::translate("TGradient", "the system colour %1")
            .arg(QString::fromLatin1(Key != nullptr ? Key : "?"));
    }
    for (const TNamedColor &Named : NamedColors)
        if (Named.Color == Color)
            return Tr(Named.Name);
    const QColor Rgb = Orvel::ToQColor(Color);
    return QCoreApplication::translate("TGradient", "red %1, green %2, blue %3")
        .arg(Rgb.red())
        .arg(Rgb.green())
        .arg(Rgb.blue());
}

// The style the picture has: outlines other than the rectangle and the square are always drawn
// in concentric bands.
QString StylePhrase(const TGradient &Control)
{
    const TGradientType Style = IsStraightShape(Control.Shape()) ? Control.Style() : gtRadial;
    return Tr(StyleNames[std::min<std::size_t>(Style, StyleNames.size() - 1)]);
}

// What the gradient shows, in one sentence: style, outline, colours, and for straight stripes
// their angle.
QString Describe(const TGradient &Control)
{
    const QString Shape =
        Tr(ShapeNames[std::min<std::size_t>(Control.Shape(), ShapeNames.size() - 1)]);
    //: %1 is the style (Radial gradient), %2 the outline (a circle), %3 and %4 the two colours
    QString Text = QCoreApplication::translate("TGradient", "%1 in %2, from %3 to %4")
                       .arg(StylePhrase(Control), Shape, ColorPhrase(Control.Color1()),
                            ColorPhrase(Control.Color2()));
    if (IsStraightShape(Control.Shape()) && Control.Style() != gtRadial)
        //: %1 is the angle of the stripes, 0 to 179
        Text += QCoreApplication::translate("TGradient", ", at %1 degrees").arg(Control.Angle());
    if (Control.FillBackground())
        Text += Tr(QT_TRANSLATE_NOOP("TGradient", ", on a filled background"));
    return Text;
}

// A gradient reads as a picture: named by its accessible name, the label whose buddy it is or
// its hint, in that order, else by its style; described by what it shows, and its hint when
// that is not its name.
class TGradientAccessible : public QAccessibleWidget {
public:
    explicit TGradientAccessible(TGradient *Control)
        : QAccessibleWidget(Control, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text Kind) const override
    {
        const auto *Control = static_cast<const TGradient *>(widget());
        switch (Kind) {
        case QAccessible::Name: {
            QString Name = QAccessibleWidget::text(QAccessible::Name);
            if (Name.isEmpty())
                Name = HintOf(*Control);
            return Name.isEmpty() ? StylePhrase(*Control) : Name;
        }
        case QAccessible::Description: {
            if (!Control->accessibleDescription().isEmpty())
                return Control->accessibleDescription();
            // A hint the name does not already say is heard after what the gradient shows.
            const QString Hint = HintOf(*Control);
            if (Hint.isEmpty() || Hint == text(QAccessible::Name))
                return Describe(*Control);
            //: %1 is what the gradient shows, %2 its hint (Shape=gsCircle)
            return QCoreApplication::translate("TGradient", "%1 (%2)")
                .arg(Describe(*Control), Hint);
        }
        default:
            return QAccessibleWidget::text(Kind);
        }
    }
};

QAccessibleInterface *GradientFactory(const QString &ClassName, QObject *Object)
{
    if (ClassName != QLatin1String("TGradient"))
        return nullptr;
    auto *Control = qobject_cast<TGradient *>(Object);
    return Control != nullptr ? new TGradientAccessible(Control) : nullptr;
}

} // namespace

void Orvel::Internal::InstallGradientAccessibility()
{
    static const bool Installed = (QAccessible::installFactory(GradientFactory), true);
    (void)Installed;
}

void Orvel::Internal::NotifyGradientShown(TGradient *Control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent Name(Control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Name);
    QAccessibleEvent Description(Control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Description);
}
