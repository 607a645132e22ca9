// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// orvel.qch registered in a help collection of its own, as Qt Creator registers it: Help > Index
// finds the control by its name, and context help (F1) finds each kind of public name by the
// qualified name the editor asks for, on the page that documents it.
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

class HelpFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Engine.setReadOnly(false);
        ASSERT_TRUE(Engine.setupData()) << qPrintable(Engine.error());
        ASSERT_TRUE(Engine.registerDocumentation(QStringLiteral(ORVEL_QCH)))
            << qPrintable(Engine.error());
    }

    QTemporaryDir Folder;
    QHelpEngineCore Engine{Folder.filePath(QStringLiteral("orvel.qhc"))};
};

TEST_F(HelpFileTest, IndexFindsTheControlsPage)
{
    const QList<QHelpLink> Links = Engine.documentsForKeyword(QStringLiteral("TGradient"));
    ASSERT_EQ(Links.size(), 1);
    EXPECT_TRUE(Links.front().url.path().endsWith(QStringLiteral("/classTGradient.html")))
        << qPrintable(Links.front().url.toString());
}

struct HelpId {
    const char *Id;
    const char *Page; // the page that documents it
};

class ContextHelpTest : public HelpFileTest, public ::testing::WithParamInterface<HelpId> {};

TEST_P(ContextHelpTest, FindsTheNameOnItsPage)
{
    const QList<QHelpLink> Links =
        Engine.documentsForIdentifier(QString::fromLatin1(GetParam().Id));
    ASSERT_FALSE(Links.isEmpty()) << GetParam().Id;
    for (const QHelpLink &Link : Links)
        EXPECT_TRUE(Link.url.path().endsWith(QLatin1Char('/') + QLatin1String(GetParam().Page)))
            << GetParam().Id << ": " << qPrintable(Link.url.toString());
}

INSTANTIATE_TEST_SUITE_P(
    PublicNames, ContextHelpTest,
    ::testing::Values(HelpId{"TGradient", "classTGradient.html"},
                      HelpId{"TGradient::SetAngle", "classTGradient.html"},
                      HelpId{"TGradient::setColor1", "classTGradient.html"}, // overloads
                      HelpId{"TGradient::angleChanged", "classTGradient.html"},
                      HelpId{"TGradient::PortionFactor", "classTGradient.html"},
                      HelpId{"TGraphicControl::SetBounds", "classTGraphicControl.html"},
                      HelpId{"TColor", "classTColor.html"},
                      HelpId{"TCanvas::Polygon", "classTCanvas.html"},
                      HelpId{"Orvel::TGrdShapeType", "namespaceOrvel.html"},
                      HelpId{"Orvel::gsCircle", "namespaceOrvel.html"},
                      HelpId{"Orvel::ColorToRGB", "namespaceOrvel.html"},
                      HelpId{"Orvel::CreatePalette", "namespaceOrvel.html"},
                      HelpId{"Orvel::LOGPALETTE", "structOrvel_1_1LOGPALETTE.html"},
                      HelpId{"clBtnFace", "Colors_8h.html"},
                      HelpId{"TGradientSettings", "classTGradientSettings.html"}),
    [](const ::testing::TestParamInfo<HelpId> &Info) {
        std::string Name = Info.param.Id;
        for (char &Each : Name)
            if (Each == ':')
                Each = '_';
        return Name;
    });

} // namespace
