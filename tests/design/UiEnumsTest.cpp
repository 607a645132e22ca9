// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The tests' reading of enumerations in saved forms: a value reads the same in the spelling of
// each Designer version, and a name of another enumeration or scope reads as no value.

#include "UiEnums.h"
#include "Gradient.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

struct TEnumCase {
    const QMetaObject *Class;
    const char *Property;
    const char *Text;
    std::optional<int> Value;
    const char *OneSpelling; // UiEnumText's, the text itself where it reads as no value
};

class UiEnumsTest : public ::testing::TestWithParam<TEnumCase> {};

TEST_P(UiEnumsTest, ReadsEitherDesignersSpelling)
{
    const TEnumCase &Case = GetParam();
    const QMetaEnum Enum = PropertyEnum(*Case.Class, QString::fromLatin1(Case.Property));
    ASSERT_TRUE(Enum.isValid()) << Case.Property;
    EXPECT_EQ(UiEnumValue(Enum, QString::fromLatin1(Case.Text)), Case.Value) << Case.Text;
    EXPECT_EQ(UiEnumText(Enum, QString::fromLatin1(Case.Text)).toStdString(), Case.OneSpelling)
        << Case.Text;
}

const int Left = Qt::AlignLeft;
const int LeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;

INSTANTIATE_TEST_SUITE_P(
    Forms, UiEnumsTest,
    ::testing::Values(TEnumCase{&TGradient::staticMetaObject, "Shape", "Orvel::gsCircle",
                                int(gsCircle), "Orvel::gsCircle"},
                      TEnumCase{&TGradient::staticMetaObject, "Shape",
                                "Orvel::TGrdShapeType::gsCircle", int(gsCircle), "Orvel::gsCircle"},
                      TEnumCase{&TGradient::staticMetaObject, "Shape", "gsCircle", int(gsCircle),
                                "Orvel::gsCircle"},
                      TEnumCase{&TGradient::staticMetaObject, "Shape",
                                "Orvel::TGradientType::gsCircle", std::nullopt,
                                "Orvel::TGradientType::gsCircle"},
                      TEnumCase{&TGradient::staticMetaObject, "Shape", "Other::gsCircle",
                                std::nullopt, "Other::gsCircle"},
                      TEnumCase{&TGradient::staticMetaObject, "Shape", "Orvel::gtRadial",
                                std::nullopt, "Orvel::gtRadial"},
                      TEnumCase{&QLabel::staticMetaObject, "textFormat",
                                "Qt::TextFormat::PlainText", int(Qt::PlainText), "Qt::PlainText"},
                      // A set: members in any order and spelling, synonyms as one, none unknown.
                      TEnumCase{&QLabel::staticMetaObject, "alignment",
                                "Qt::AlignmentFlag::AlignVCenter|Qt::AlignLeading", LeftMiddle,
                                "Qt::AlignLeft|Qt::AlignVCenter"},
                      TEnumCase{&QLabel::staticMetaObject, "alignment", "Qt::Alignment::AlignLeft",
                                Left, "Qt::AlignLeft"},
                      TEnumCase{&QLabel::staticMetaObject, "alignment",
                                "Qt::AlignLeft|Qt::AlignNowhere", std::nullopt,
                                "Qt::AlignLeft|Qt::AlignNowhere"}));

} // namespace
