// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "GradDesign.h"
#include "Gradient.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

// A form designer that records the control's settings at every notification, so that a test
// can tell whether a write to the control was left without one.
class TRecordingDesigner : public IFormDesigner {
public:
    explicit TRecordingDesigner(const TGradient &Watched) : FWatched(Watched) {}

    void Modified() override { Snapshots.push_back(FWatched.Settings()); }

    [[nodiscard]] int Count() const { return static_cast<int>(Snapshots.size()); }
    // The control holds nothing that the designer has not been told about.
    [[nodiscard]] bool UpToDate() const
    {
        return !Snapshots.empty() && Snapshots.back() == FWatched.Settings();
    }

    std::vector<TGradientSettings> Snapshots;

private:
    const TGradient &FWatched;
};

// A shown dialog bound to a control with settings away from every default, and a recording
// designer.
class DesignFormTest : public ::testing::Test {
protected:
    DesignFormTest()
    {
        Gradient.setObjectName("Gradient1");
        Gradient.SetColor1(0x3080F0);
        Gradient.SetColor2(0x102030);
        Gradient.SetShape(gsRoundRect);
        Gradient.SetStyle(gtBiLinear);
        Gradient.SetFillBackground(true);
        Gradient.SetAngle(45);
        Gradient.SetPortionFactor(60);
        // Settings the dialog must never touch.
        Gradient.SetBorder1(3);
        Gradient.SetBorder2(4);
        Gradient.SetRoundFactor(33);
        Gradient.SetPaletteLock(true);
    }

    void Bind()
    {
        Form->SetDesignGradient(&Gradient, Designer);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
    }

    template <class T = QWidget> T *Ctl(const char *Name) const
    {
        auto *Found = Form->findChild<T *>(QString::fromLatin1(Name));
        EXPECT_NE(Found, nullptr) << Name;
        return Found;
    }

    void Click(const char *Name) { QTest::mouseClick(Ctl(Name), Qt::LeftButton, {}, Inside(Name)); }

    // A point on the control's indicator or face, where a click counts for every kind.
    QPoint Inside(const char *Name) const
    {
        const QWidget *W = Ctl(Name);
        return {std::min(6, W->width() / 2), W->height() / 2};
    }

    void ExpectUntouchedExtras() const
    {
        EXPECT_EQ(Gradient.Border1(), 3);
        EXPECT_EQ(Gradient.Border2(), 4);
        EXPECT_EQ(Gradient.RoundFactor(), 33);
        EXPECT_TRUE(Gradient.PaletteLock());
    }

    TGradient Gradient;
    std::shared_ptr<TRecordingDesigner> Designer = std::make_shared<TRecordingDesigner>(Gradient);
    TDesignForm *Form = new TDesignForm(nullptr);

    ~DesignFormTest() override { delete Form; }
};
