// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The Gradient Designer under thousands of random input events while it previews: clicks and
// drags on its controls, keys, typing, Tab and Alt accelerators. After every event the control
// holds values in range, shows the working values while previewing and the saved ones
// otherwise, and the designer has been told of every write.
#include "DesignFixture.h"
#include "PaintChecker.h"
#include "Palette_p.h"
#include "SpeedButton.h"
#include "TrackBar.h"
#include "UpDown.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <sstream>

namespace {

// The seed of a run: ORVEL_SOAK_SEED when set, so that a failure can be replayed.
std::uint32_t SeedOr(std::uint32_t Default)
{
    const char *Text = std::getenv("ORVEL_SOAK_SEED");
    return Text != nullptr ? static_cast<std::uint32_t>(std::strtoul(Text, nullptr, 10)) : Default;
}

// The shape of each button, by the button's number (1 to 6).
constexpr TGrdShapeType ShapeOfNum[] = {gsRectangle, gsCircle, gsEllipse,  gsRoundSquare,
                                        gsRoundRect, gsSquare, gsRectangle};

// The seven settings the dialog edits.
struct TSeven {
    TColor Color1, Color2;
    TGrdShapeType Shape;
    TGradientType Style;
    bool FillBackground;
    int Angle, PortionFactor;
    friend bool operator==(const TSeven &, const TSeven &) = default;
};

std::string Show(const TSeven &S)
{
    std::ostringstream Out;
    Out << std::hex << S.Color1 << " " << S.Color2 << std::dec << " shape " << int{S.Shape}
        << " style " << int{S.Style} << " fill " << S.FillBackground << " angle " << S.Angle
        << " portion " << S.PortionFactor;
    return Out.str();
}

struct TInputCase {
    const char *Title;
    bool WithDesigner;
    int Events;
    std::uint32_t Seed;
};

void PrintTo(const TInputCase &Case, std::ostream *Out)
{
    *Out << Case.Title;
}

} // namespace

class DesignInputTest : public DesignFormTest, public ::testing::WithParamInterface<TInputCase> {
protected:
    void SetUp() override
    {
        // The control is on screen, so that its previews are painted too.
        Gradient.show();
        Form->SetDesignGradient(&Gradient, GetParam().WithDesigner ? Designer : nullptr);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
        for (QWidget *Child : Form->findChildren<QWidget *>())
            if (!Closing(Child))
                Targets.push_back(Child);
    }

    // Controls that would end the dialog or open the about box above it.
    static bool Closing(const QWidget *W)
    {
        const QString Name = W->objectName();
        return Name == "OkBtn" || Name == "CancelBtn" || Name == "AboutBtn";
    }

    TSeven ControlSeven() const
    {
        const TGradientProps P = Orvel::Internal::PropsOf(Gradient);
        return {P.Color1, P.Color2, P.Shape, P.Style, P.FillBackground, P.Angle, P.PortionFactor};
    }

    TSeven WorkingSeven() const
    {
        const TGradientType Style = Ctl<QRadioButton>("RadialRadio")->isChecked()   ? gtRadial
                                    : Ctl<QRadioButton>("LinearRadio")->isChecked() ? gtLinear
                                                                                    : gtBiLinear;
        return {Form->GetDesignerColor1(),
                Form->GetDesignerColor2(),
                ShapeOfNum[Form->GetShapeNum()],
                Style,
                Ctl<QCheckBox>("FBCheck")->isChecked(),
                Ctl<TUpDown>("AngleUpDown")->Position(),
                Ctl<TUpDown>("PFUpDown")->Position()};
    }

    TSeven SavedSeven() const
    {
        const TDesignBuffer &B = Form->Buffer();
        return {B.Color1, B.Color2, B.Shape, B.Style, B.FillBackground, B.Angle, B.PortionFactor};
    }

    // What must hold after every event; the first broken rule, or an empty string.
    std::string Broken() const
    {
        if (!Form->isVisible())
            return "the dialog closed";
        if (const std::string Fault = TPaintChecker::CheckState(Gradient); !Fault.empty())
            return Fault;
        const bool Previewing = Ctl<QCheckBox>("PreviewBox")->isChecked();
        const TSeven Expected = Previewing ? WorkingSeven() : SavedSeven();
        if (ControlSeven() != Expected)
            return std::string(Previewing ? "working" : "saved") + " values " + Show(Expected) +
                   ", the control " + Show(ControlSeven());
        if (GetParam().WithDesigner && !Designer->UpToDate())
            return "a write to the control was not followed by a notification";
        const TGradientProps P = Orvel::Internal::PropsOf(Gradient);
        if (P.Border1 != 3 || P.Border2 != 4 || P.RoundFactor != 33 || !P.PaletteLock)
            return "a setting the dialog does not edit changed";
        return {};
    }

    // Sends one random event and says what it was.
    std::string SendRandomEvent(std::mt19937 &Random)
    {
        const auto Draw = [&Random](int Low, int High) {
            return std::uniform_int_distribution<int>(Low, High)(Random);
        };
        QWidget *Focus =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Form;
        // Keys and typing in Ok, Cancel or About would press them.
        if (Closing(Focus)) {
            QTest::keyClick(Focus, Qt::Key_Tab);
            return "Tab away from " + Focus->objectName().toStdString();
        }
        const int Kind = Draw(0, 99);
        if (Kind < 40) {
            QWidget *W = Targets[Draw(0, static_cast<int>(Targets.size()) - 1)];
            const QPoint At(Draw(0, std::max(W->width() - 1, 0)),
                            Draw(0, std::max(W->height() - 1, 0)));
            // The right button opens an edit's context menu, a loop of its own; elsewhere it
            // should do nothing.
            const bool Edit = qobject_cast<QLineEdit *>(W) != nullptr;
            const Qt::MouseButton Button =
                !Edit && Draw(0, 9) == 0 ? Qt::RightButton : Qt::LeftButton;
            if (Kind < 5)
                QTest::mouseDClick(W, Button, {}, At);
            else
                QTest::mouseClick(W, Button, {}, At);
            return "click " + W->objectName().toStdString();
        }
        if (Kind < 48) {
            QWidget *W = Targets[Draw(0, static_cast<int>(Targets.size()) - 1)];
            const QPoint From(Draw(0, std::max(W->width() - 1, 0)), W->height() / 2);
            const QPoint To(Draw(-20, W->width() + 20), Draw(-10, W->height() + 10));
            QTest::mousePress(W, Qt::LeftButton, {}, From);
            QTest::mouseMove(W, To);
            QTest::mouseRelease(W, Qt::LeftButton, {}, To);
            return "drag " + W->objectName().toStdString();
        }
        if (Kind < 75) {
            static const Qt::Key Keys[] = {
                Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,  Qt::Key_Home,
                Qt::Key_End,       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab,   Qt::Key_Backtab,
                Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space,    Qt::Key_0,     Qt::Key_5,
                Qt::Key_9,         Qt::Key_A,      Qt::Key_Minus,    Qt::Key_Period};
            const Qt::Key Key = Keys[Draw(0, std::size(Keys) - 1)];
            QTest::keyClick(Focus, Key);
            return "key " + QKeySequence(Key).toString().toStdString() + " in " +
                   Focus->objectName().toStdString();
        }
        if (Kind < 87) {
            static const char Characters[] = "0123456789000-+ .,aZ";
            std::string Typed;
            for (int I = Draw(1, 4); I > 0; --I)
                Typed += Characters[Draw(0, sizeof(Characters) - 2)];
            QTest::keyClicks(Focus, QString::fromStdString(Typed));
            return "type '" + Typed + "' in " + Focus->objectName().toStdString();
        }
        if (Kind < 97) {
            // Every accelerator but those of Ok, Cancel and About.
            static const Qt::Key Accelerators[] = {
                Qt::Key_1, Qt::Key_2, Qt::Key_S, Qt::Key_R, Qt::Key_H, Qt::Key_T, Qt::Key_D,
                Qt::Key_L, Qt::Key_B, Qt::Key_F, Qt::Key_N, Qt::Key_P, Qt::Key_V};
            const Qt::Key Key = Accelerators[Draw(0, std::size(Accelerators) - 1)];
            QTest::keyClick(Focus, Key, Qt::AltModifier);
            return "Alt+" + QKeySequence(Key).toString().toStdString();
        }
        QCoreApplication::processEvents();
        return "process pending events";
    }

    // Closes any popup or other modal window that an event opened, which would otherwise
    // hold the event's call in a loop of its own, and remembers it as a fault.
    void Watch()
    {
        QWidget *Other = QApplication::activePopupWidget();
        if (Other == nullptr && QApplication::activeModalWidget() != Form)
            Other = QApplication::activeModalWidget();
        if (Other == nullptr)
            return;
        Intruder = Other->metaObject()->className();
        Other->close();
    }

    std::vector<QWidget *> Targets;
    std::string Intruder;
};

TEST_P(DesignInputTest, RandomInputKeepsTheControlInStepWithTheDialog)
{
    const TInputCase &C = GetParam();
    const std::uint32_t Seed = SeedOr(C.Seed);
    RecordProperty("Seed", std::to_string(Seed));
    std::mt19937 Random(Seed);
    const std::size_t Handles = Orvel::Internal::LivePaletteCount();
    QTimer Watchdog;
    QObject::connect(&Watchdog, &QTimer::timeout, [this] { Watch(); });
    Watchdog.start(100);
    std::deque<std::string> Recent;
    std::set<std::string> States;
    for (int Event = 0; Event < C.Events; ++Event) {
        Recent.push_back(SendRandomEvent(Random));
        States.insert(Show(ControlSeven()));
        if (Recent.size() > 8)
            Recent.pop_front();
        std::string Fault = Broken();
        if (!Intruder.empty())
            Fault = "a " + Intruder + " opened above the dialog";
        if (!Fault.empty()) {
            std::string Trail;
            for (const std::string &E : Recent)
                Trail += "\n  " + E;
            FAIL() << "seed " << Seed << " (set ORVEL_SOAK_SEED to replay), event " << Event << ": "
                   << Fault << "\nlast events:" << Trail;
        }
    }
    // The events reached the dialog and took the control through many settings.
    RecordProperty("ControlStates", std::to_string(States.size()));
    EXPECT_GT(States.size(), static_cast<std::size_t>(C.Events / 20));
    EXPECT_EQ(TPaintChecker(Gradient).Check(), "") << TPaintChecker::Describe(Gradient);

    // Cancel puts the saved copy back, whatever happened before.
    const TSeven Saved = SavedSeven();
    Click("CancelBtn");
    Form->FromBufToGrad();
    EXPECT_EQ(ControlSeven(), Saved);
    if (C.WithDesigner) {
        EXPECT_TRUE(Designer->UpToDate());
    }
    EXPECT_EQ(Orvel::Internal::LivePaletteCount(), Handles);
}

INSTANTIATE_TEST_SUITE_P(Events, DesignInputTest,
                         ::testing::Values(TInputCase{"WithDesigner", true, 10000, 20261215},
                                           TInputCase{"WithoutDesigner", false, 3000, 4242}),
                         [](const auto &Info) { return std::string(Info.param.Title); });
