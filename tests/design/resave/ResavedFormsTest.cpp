// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The project's forms as saved from Qt Designer after an edit, compiled by uic into the forms'
// own sources: each window builds and shows what was edited.

#include "FormEdits.h"
#include "GradAbout.h"
#include "GradDesign.h"
#include "KestrovaMain.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

struct TCompiledForm {
    const char *File;
    std::function<std::unique_ptr<QWidget>()> Create;
};

void PrintTo(const TCompiledForm &Form, std::ostream *Os)
{
    *Os << Form.File;
}

class ResavedFormsTest : public ::testing::TestWithParam<TCompiledForm> {};

TEST_P(ResavedFormsTest, WindowShowsTheEdits)
{
    const TEditedForm *Edited = FindEditedForm(QLatin1String(GetParam().File));
    ASSERT_NE(Edited, nullptr);
    const std::unique_ptr<QWidget> Window = GetParam().Create();
    Window->show();
    for (const TFormEdit &Edit : Edited->Edits) {
        const auto *Widget = Window->findChild<QWidget *>(QLatin1String(Edit.Widget));
        ASSERT_NE(Widget, nullptr) << Edit.Widget;
        EXPECT_EQ(Widget->property(Edit.Property), Edit.Value)
            << Edit.Widget << '.' << Edit.Property;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ResavedFormsTest,
    ::testing::Values(
        TCompiledForm{"KestrovaMain.ui", [] { return std::make_unique<TMainForm>(); }},
        TCompiledForm{"GradDesign.ui", [] { return std::make_unique<TDesignForm>(nullptr); }},
        TCompiledForm{"GradAbout.ui", [] { return std::make_unique<TAboutForm>(); }}),
    [](const auto &Info) {
        return QString::fromLatin1(Info.param.File).section('.', 0, 0).toStdString();
    });

} // namespace
