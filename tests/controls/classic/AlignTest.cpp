// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Align.h"
#include "Bevel.h"
#include "GraphicControl.h"
#include "Hints.h"
#include "Label.h"

#include <QMetaProperty>

#include <QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 100 x 80 parent whose children are aligned by hand.
class AlignTest : public ::testing::Test {
protected:
    QWidget *Add(TAlign Kind, QRect Place)
    {
        auto *Control = new QWidget(&Parent);
        Control->setGeometry(Place);
        SetAlign(Control, Kind);
        return Control;
    }
    void Arrange() { AlignControls(&Parent, QRect(0, 0, 100, 80)); }

    QWidget Parent;
};

TEST_F(AlignTest, EdgesAreFilledInTheFrameworkOrderAndClientTakesTheRest)
{
    // Created in an order unlike the processing order on purpose.
    QWidget *Client = Add(alClient, {5, 5, 1, 1});
    QWidget *Right = Add(alRight, {0, 0, 10, 1});
    QWidget *Left = Add(alLeft, {0, 0, 20, 1});
    QWidget *Bottom = Add(alBottom, {0, 0, 1, 15});
    QWidget *Top = Add(alTop, {0, 0, 1, 12});
    QWidget *Free = Add(alNone, {7, 8, 9, 10});
    Arrange();
    EXPECT_EQ(Top->geometry(), QRect(0, 0, 100, 12));
    EXPECT_EQ(Bottom->geometry(), QRect(0, 65, 100, 15));
    EXPECT_EQ(Left->geometry(), QRect(0, 12, 20, 53));
    EXPECT_EQ(Right->geometry(), QRect(90, 12, 10, 53));
    EXPECT_EQ(Client->geometry(), QRect(20, 12, 70, 53));
    EXPECT_EQ(Free->geometry(), QRect(7, 8, 9, 10));
}

TEST_F(AlignTest, ControlsOfOneKindStackByPositionThenCreationOrder)
{
    QWidget *Second = Add(alTop, {0, 30, 1, 5});
    QWidget *First = Add(alTop, {0, 0, 1, 10});
    QWidget *Third = Add(alTop, {0, 30, 1, 7}); // same place as Second, created later
    QWidget *Lowest = Add(alBottom, {0, 70, 1, 10});
    QWidget *Upper = Add(alBottom, {0, 50, 1, 4});
    Arrange();
    EXPECT_EQ(First->geometry(), QRect(0, 0, 100, 10));
    EXPECT_EQ(Second->geometry(), QRect(0, 10, 100, 5));
    EXPECT_EQ(Third->geometry(), QRect(0, 15, 100, 7));
    EXPECT_EQ(Lowest->geometry(), QRect(0, 70, 100, 10));
    EXPECT_EQ(Upper->geometry(), QRect(0, 66, 100, 4));
}

TEST_F(AlignTest, OverfullEdgesKeepTheirStripsAndLeaveTheClientEmpty)
{
    QWidget *Tall = Add(alTop, {0, 0, 1, 70});
    QWidget *Squeezed = Add(alBottom, {0, 0, 1, 30});
    QWidget *Client = Add(alClient, {0, 0, 1, 1});
    QWidget *Hidden = Add(alTop, {3, 3, 3, 3});
    Hidden->hide();
    Arrange();
    EXPECT_EQ(Tall->geometry(), QRect(0, 0, 100, 70));
    EXPECT_EQ(Squeezed->geometry(), QRect(0, 50, 100, 30)); // over the top strip, which it hides
    EXPECT_EQ(Client->geometry(), QRect(0, 70, 100, 0));
    EXPECT_EQ(Hidden->geometry(), QRect(3, 3, 3, 3));
}

TEST_F(AlignTest, UnknownValuesCountAsNone)
{
    QWidget *Odd = Add(alNone, {1, 2, 3, 4});
    Odd->setProperty(AlignProperty, 42);
    Arrange();
    EXPECT_EQ(Align(Odd), alNone);
    EXPECT_EQ(Odd->geometry(), QRect(1, 2, 3, 4));
}

TEST_F(AlignTest, AnchoredControlsKeepTheirDistanceToTheirEdges)
{
    QWidget *Plain = Add(alNone, {10, 10, 5, 5});
    QWidget *Corner = Add(alNone, {80, 60, 10, 10});
    SetAnchors(Corner, akRight | akBottom);
    QWidget *Stretched = Add(alNone, {10, 40, 80, 5});
    SetAnchors(Stretched, akLeft | akTop | akRight);
    TAnchorRecord Anchoring;
    Anchoring.Anchor(&Parent, {100, 80}, {130, 90});
    EXPECT_EQ(Plain->geometry(), QRect(10, 10, 5, 5));
    EXPECT_EQ(Corner->geometry(), QRect(110, 70, 10, 10));
    EXPECT_EQ(Stretched->geometry(), QRect(10, 40, 110, 5));
}

// A parent squeezed to a size, or through several, and given its size back: the aligned strips
// keep their own height or width, stacked in their order along their edge, and the client
// control takes what is left; back at the first size, every child is where it was.
struct TSqueeze {
    const char *Name; // the test's name: ctest finds each case by it
    std::vector<QSize> Sizes;
};

void PrintTo(const TSqueeze &Squeeze, std::ostream *Os)
{
    *Os << Squeeze.Name;
}

class AlignSqueezeTest : public ::testing::TestWithParam<TSqueeze> {
protected:
    static constexpr QSize Designed{100, 80};

    // Two strips on each edge but the right one, created in an order unlike their order along
    // their edge: only their places say which comes first.
    AlignSqueezeTest()
    {
        Inner[alTop] = Add(alTop, 5);
        Inner[alBottom] = Add(alBottom, 4);
        Inner[alLeft] = Add(alLeft, 6);
        Client = Add(alClient, 1);
        Outer[alRight] = Add(alRight, 10);
        Outer[alLeft] = Add(alLeft, 20);
        Outer[alBottom] = Add(alBottom, 15);
        Outer[alTop] = Add(alTop, 12);
        // The designed places: outer strips at the edges, inner ones next to them.
        Outer[alTop]->move(0, 0);
        Inner[alTop]->move(0, 12);
        Outer[alBottom]->move(0, 65);
        Inner[alBottom]->move(0, 61);
        Outer[alLeft]->move(0, 17);
        Inner[alLeft]->move(20, 17);
        Arrange(Designed);
    }

    QWidget *Add(TAlign Kind, int Thickness)
    {
        auto *Control = new QWidget(&Parent);
        Control->resize(Thickness, Thickness);
        SetAlign(Control, Kind);
        return Control;
    }
    void Arrange(QSize Size)
    {
        Parent.resize(Size);
        AlignControls(&Parent, QRect(QPoint(0, 0), Size));
    }
    [[nodiscard]] std::vector<QRect> Places() const
    {
        std::vector<QRect> Result;
        for (const QObject *Child : Parent.children())
            Result.push_back(static_cast<const QWidget *>(Child)->geometry());
        return Result;
    }

    QWidget Parent;
    std::map<TAlign, QWidget *> Outer;
    std::map<TAlign, QWidget *> Inner;
    QWidget *Client = nullptr;
};

TEST_P(AlignSqueezeTest, StripsKeepTheirSizeAndOrderAndComeBackWhereTheyWere)
{
    const std::vector<QRect> Before = Places();
    for (const QSize Size : GetParam().Sizes) {
        Arrange(Size);
        const std::string At =
            "at " + std::to_string(Size.width()) + " x " + std::to_string(Size.height());
        const int Tops = 12 + 5;
        const int Bottoms = 15 + 4;
        const int Lefts = 20 + 6;
        const int Rights = 10;
        EXPECT_EQ(Outer[alTop]->geometry(), QRect(0, 0, Size.width(), 12)) << At;
        EXPECT_EQ(Inner[alTop]->geometry(), QRect(0, 12, Size.width(), 5)) << At;
        EXPECT_EQ(Outer[alBottom]->geometry(), QRect(0, Size.height() - 15, Size.width(), 15))
            << At;
        EXPECT_EQ(Inner[alBottom]->geometry(), QRect(0, Size.height() - Bottoms, Size.width(), 4))
            << At;
        const int Between = std::max(Size.height() - Tops - Bottoms, 0);
        EXPECT_EQ(Outer[alLeft]->geometry(), QRect(0, Tops, 20, Between)) << At;
        EXPECT_EQ(Inner[alLeft]->geometry(), QRect(20, Tops, 6, Between)) << At;
        EXPECT_EQ(Outer[alRight]->geometry(), QRect(Size.width() - Rights, Tops, 10, Between))
            << At;
        EXPECT_EQ(Client->geometry(),
                  QRect(Lefts, Tops, std::max(Size.width() - Lefts - Rights, 0), Between))
            << At;
    }
    Arrange(Designed);
    EXPECT_EQ(Places(), Before);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AlignSqueezeTest,
    ::testing::Values(TSqueeze{"Unchanged", {{100, 80}}}, TSqueeze{"Grown", {{300, 200}}},
                      TSqueeze{"ToTheStrips", {{36, 36}}},
                      TSqueeze{"BelowTheTopAndBottomStrips", {{100, 30}}},
                      TSqueeze{"BelowTheTopStripsAlone", {{100, 10}}},
                      TSqueeze{"BelowTheLeftAndRightStrips", {{20, 80}}},
                      TSqueeze{"ToNothing", {{0, 0}}},
                      TSqueeze{"StepByStepToNothing", {{90, 50}, {60, 30}, {30, 10}, {0, 0}}},
                      TSqueeze{"ThroughNothingToLarger", {{0, 0}, {5, 3}, {200, 120}}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A control that stretches with its parent shrinks to nothing in a parent too small for it, and
// has its own size again when the parent has its size back; one that moves with an edge keeps
// its size wherever the edge takes it.
TEST_F(AlignTest, AnchoredControlsGetTheirPlacesBackAfterASqueeze)
{
    QWidget *Wide = Add(alNone, {10, 10, 80, 5});
    SetAnchors(Wide, akLeft | akTop | akRight);
    QWidget *Tall = Add(alNone, {40, 5, 5, 70});
    SetAnchors(Tall, akLeft | akTop | akBottom);
    QWidget *Corner = Add(alNone, {80, 60, 10, 10});
    SetAnchors(Corner, akRight | akBottom);
    QWidget *Whole = Add(alNone, {5, 5, 90, 70});
    SetAnchors(Whole, akLeft | akTop | akRight | akBottom);
    const std::vector<QRect> Before = {Wide->geometry(), Tall->geometry(), Corner->geometry(),
                                       Whole->geometry()};
    TAnchorRecord Anchoring;
    Anchoring.Anchor(&Parent, {100, 80}, {50, 40});
    EXPECT_EQ(Wide->geometry(), QRect(10, 10, 30, 5));
    EXPECT_EQ(Tall->geometry(), QRect(40, 5, 5, 30));
    EXPECT_EQ(Whole->geometry(), QRect(5, 5, 40, 30));
    Anchoring.Anchor(&Parent, {50, 40}, {0, 0});
    EXPECT_EQ(Wide->geometry(), QRect(10, 10, 0, 5));
    EXPECT_EQ(Tall->geometry(), QRect(40, 5, 5, 0));
    EXPECT_EQ(Corner->geometry(), QRect(-20, -20, 10, 10));
    EXPECT_EQ(Whole->geometry(), QRect(5, 5, 0, 0));
    Anchoring.Anchor(&Parent, {0, 0}, {100, 80});
    EXPECT_EQ(std::vector<QRect>(
                  {Wide->geometry(), Tall->geometry(), Corner->geometry(), Whole->geometry()}),
              Before);
}

// A place given to an anchored control by anyone else, or a resize of the parent that anchored
// nothing, is what the next anchoring starts from.
TEST_F(AlignTest, APlaceGivenInASqueezedParentIsTheNewRecord)
{
    QWidget *Moved = Add(alNone, {10, 10, 80, 5});
    SetAnchors(Moved, akLeft | akTop | akRight);
    QWidget *Left = Add(alNone, {10, 20, 80, 5});
    SetAnchors(Left, akLeft | akTop | akRight);
    QWidget *Reanchored = Add(alNone, {10, 30, 80, 5});
    SetAnchors(Reanchored, akLeft | akTop | akRight);
    TAnchorRecord Anchoring;
    Anchoring.Anchor(&Parent, {100, 80}, {20, 80});
    Moved->setGeometry(5, 10, 30, 5);
    SetAnchors(Reanchored, akRight | akTop);
    Anchoring.Anchor(&Parent, {20, 80}, {100, 80});
    EXPECT_EQ(Moved->geometry(), QRect(5, 10, 110, 5));
    EXPECT_EQ(Left->geometry(), QRect(10, 20, 80, 5));
    EXPECT_EQ(Reanchored->geometry(), QRect(90, 30, 0, 5));

    // The parent went from 100 to 60 without its children following, then back.
    Anchoring.Anchor(&Parent, {60, 80}, {100, 80});
    EXPECT_EQ(Left->geometry(), QRect(10, 20, 120, 5));
}

class TPlainGraphic : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override {}
};

// Every kind of control takes Align and Anchors as forms give them: the classic controls and
// the control base publish them, any other widget carries them as dynamic properties.
struct TCarrier {
    const char *Name; // the test's name: ctest finds each case by it
    QWidget *(*Make)(QWidget *Parent);
};

void PrintTo(const TCarrier &Carrier, std::ostream *Os)
{
    *Os << Carrier.Name;
}

class AlignCarrierTest : public ::testing::TestWithParam<TCarrier> {
protected:
    QWidget Parent;
};

class AlignPublisherTest : public AlignCarrierTest {};

TEST_P(AlignCarrierTest, TakesTheValuesFormsGiveAndDropsUnknownOnes)
{
    QWidget *Control = GetParam().Make(&Parent);
    EXPECT_EQ(Align(Control), alNone);
    EXPECT_EQ(Anchors(Control), DefaultAnchors);
    // As uic writes them: the enumeration for Align, a plain number for a set of anchors.
    Control->setProperty(AlignProperty, QVariant::fromValue(Controls::alClient));
    Control->setProperty(AnchorsProperty, akRight | akBottom);
    EXPECT_EQ(Align(Control), alClient);
    EXPECT_EQ(Anchors(Control), akRight | akBottom);
    Control->setProperty(AlignProperty, 42);
    Control->setProperty(AnchorsProperty, 0x70 | akTop);
    EXPECT_EQ(Align(Control), alNone);
    EXPECT_EQ(Anchors(Control), akTop);
}

// Values a form or code may give a plain widget's dynamic properties, read by one rule on every
// processor: a number rounds half away from zero, and one that is no whole number in int's range
// counts as no value at all.
struct TCarriedValue {
    const char *Name;
    QVariant Value;
    TAlign Align;
    TAnchors Anchors;
};

void PrintTo(const TCarriedValue &Case, std::ostream *Os)
{
    *Os << Case.Name;
}

class CarriedValueTest : public ::testing::TestWithParam<TCarriedValue> {};

TEST_P(CarriedValueTest, ReadsTheSameOnEveryProcessor)
{
    QWidget Parent;
    auto *Control = new QWidget(&Parent);
    Control->setProperty(AlignProperty, GetParam().Value);
    Control->setProperty(AnchorsProperty, GetParam().Value);
    EXPECT_EQ(Align(Control), GetParam().Align);
    EXPECT_EQ(Anchors(Control), GetParam().Anchors);
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, CarriedValueTest,
    ::testing::Values(
        TCarriedValue{"Whole", double{alClient}, alClient, alClient &Controls::AllAnchors},
        TCarriedValue{"Rounded", int{alClient} - 0.4, alClient, alClient &Controls::AllAnchors},
        TCarriedValue{"HalfAwayFromZero", 5.5, alNone, (akRight | akTop) & Controls::AllAnchors},
        TCarriedValue{"BeyondTheEnumeration", 179.6, alNone, 180 & Controls::AllAnchors},
        TCarriedValue{"JustAboveInt", 2147483648.0, alNone, DefaultAnchors},
        TCarriedValue{"Huge", 1e300, alNone, DefaultAnchors},
        TCarriedValue{"HugeNegative", -1e300, alNone, DefaultAnchors},
        TCarriedValue{"NaN", std::numeric_limits<double>::quiet_NaN(), alNone, DefaultAnchors},
        TCarriedValue{"Infinite", Infinity, alNone, DefaultAnchors},
        TCarriedValue{"NegativeInfinite", -Infinity, alNone, DefaultAnchors},
        TCarriedValue{"WideInteger", QVariant(qint64{1} << 40 | akRight), alNone, DefaultAnchors},
        TCarriedValue{"Text", QString(" 12 "), alNone, 12 & Controls::AllAnchors},
        TCarriedValue{"TextAboveInt", QString("2147483648"), alNone, DefaultAnchors},
        TCarriedValue{"TextNoWholeNumber", QString("4.5"), alNone, DefaultAnchors}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_P(AlignPublisherTest, PublishedAsEnumerationsOfTheControlsScope)
{
    QWidget *Control = GetParam().Make(&Parent);
    const QMetaObject *Meta = Control->metaObject();
    const QMetaProperty AlignMeta = Meta->property(Meta->indexOfProperty(AlignProperty));
    const QMetaProperty AnchorsMeta = Meta->property(Meta->indexOfProperty(AnchorsProperty));
    ASSERT_TRUE(AlignMeta.isEnumType() && AnchorsMeta.isEnumType());
    EXPECT_STREQ(AlignMeta.enumerator().scope(), "Controls");
    EXPECT_EQ(AlignMeta.enumerator().keyToValue("alClient"), alClient);
    EXPECT_TRUE(AnchorsMeta.enumerator().isFlag());
    EXPECT_EQ(AnchorsMeta.enumerator().keysToValue("akRight|akBottom"), akRight | akBottom);
    // Saved as forms have always carried them, with stdset="0".
    EXPECT_FALSE(AlignMeta.hasStdCppSet());
    EXPECT_FALSE(AnchorsMeta.hasStdCppSet());
}

// The classes that publish them; a plain widget only carries them as dynamic properties.
constexpr TCarrier Publishers[] = {
    {"Label", [](QWidget *P) -> QWidget * { return new TLabel(P); }},
    {"Bevel", [](QWidget *P) -> QWidget * { return new TBevel(P); }},
    {"GraphicControl", [](QWidget *P) -> QWidget * { return new TPlainGraphic(P); }},
};

std::string CarrierName(const ::testing::TestParamInfo<TCarrier> &Info)
{
    return Info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Carriers, AlignCarrierTest,
    ::testing::Values(TCarrier{"Widget", [](QWidget *P) -> QWidget * { return new QWidget(P); }},
                      Publishers[0], Publishers[1], Publishers[2]),
    CarrierName);
INSTANTIATE_TEST_SUITE_P(Publishers, AlignPublisherTest, ::testing::ValuesIn(Publishers),
                         CarrierName);

TEST(HintsTest, ShowHintIsTakenFromTheParentUntilSetOnTheControl)
{
    QWidget Window;
    auto *Panel = new QWidget(&Window);
    auto *Control = new QWidget(Panel);
    SetHint(Control, "Tip");
    EXPECT_EQ(ShownHint(Control), ""); // nobody shows hints by default

    SetShowHint(&Window, true);
    EXPECT_EQ(ShownHint(Control), "Tip");

    SetShowHint(Control, false); // detaches from the parent
    EXPECT_EQ(ShownHint(Control), "");
    SetParentShowHint(Control, true);
    EXPECT_EQ(ShownHint(Control), "Tip");
}

} // namespace
