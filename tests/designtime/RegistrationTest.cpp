// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Registration.h"
#include "ComponentEditor.h"

#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Verb indexes that TTwoVerbEditor was asked to execute, in call order. One Edit() of that editor
// is expected to leave exactly {0}.
std::vector<int> Executed;

class TTwoVerbEditor : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
    void ExecuteVerb(int Index) override { Executed.push_back(Index); }
    [[nodiscard]] int GetVerbCount() const override { return 2; }
};

class TOtherEditor : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
};

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnregisterAll();
        Executed.clear();
    }
    void TearDown() override { UnregisterAll(); }
};

TEST_F(RegistrationTest, EditRunsTheFirstVerbOnlyWhenThereIsOne)
{
    QWidget Component;
    TTwoVerbEditor(&Component, nullptr).Edit();
    TOtherEditor(&Component, nullptr).Edit();
    EXPECT_EQ(Executed, std::vector<int>{0});
}

TEST_F(RegistrationTest, ClassRegisteredAgainMovesToTheNewPage)
{
    // QLabel is registered twice. Its entry is expected to keep position 0 and change its page
    // from First to Second, so the palette holds two entries, not three.
    RegisterComponents("First", {ComponentClassOf<QLabel>(), ComponentClassOf<QWidget>()});
    RegisterComponents("Second", {ComponentClassOf<QLabel>()});
    const auto &Palette = RegisteredComponents();
    ASSERT_EQ(Palette.size(), 2u);
    EXPECT_EQ(Palette[0].Page, "Second");
    EXPECT_EQ(Palette[0].Class.MetaObject, &QLabel::staticMetaObject);
    EXPECT_EQ(Palette[1].Page, "First");
}

TEST_F(RegistrationTest, EditorOfTheNearestRegisteredAncestorIsUsed)
{
    RegisterComponentEditor(ComponentClassOf<QWidget>(), ComponentEditorClassOf<TOtherEditor>());
    RegisterComponentEditor(ComponentClassOf<QLabel>(), ComponentEditorClassOf<TTwoVerbEditor>());
    QLabel Label;
    QWidget Widget;
    EXPECT_EQ(GetComponentEditor(&Label, nullptr)->GetVerbCount(), 2);
    // Tells the two editors apart by their verb count: QWidget's own registration gives
    // TOtherEditor with 0 verbs, although QLabel's has 2.
    EXPECT_EQ(GetComponentEditor(&Widget, nullptr)->GetVerbCount(), 0);
    EXPECT_EQ(GetComponentEditor(nullptr, nullptr), nullptr);
    UnregisterAll();
    EXPECT_EQ(GetComponentEditor(&Label, nullptr), nullptr);
}

TEST_F(RegistrationTest, EachScopeFillsItsOwnRegistryAndLeavesTheProcessWideOneAlone)
{
    TRegistry Outer;
    TRegistry Inner;
    {
        const TRegistrationScope OuterScope(Outer);
        RegisterComponents("Outer", {ComponentClassOf<QLabel>()});
        {
            const TRegistrationScope InnerScope(Inner);
            RegisterComponents("Inner", {ComponentClassOf<QWidget>()});
            RegisterComponentEditor(ComponentClassOf<QWidget>(),
                                    ComponentEditorClassOf<TTwoVerbEditor>());
        }
        // The inner scope has ended here, so registrations must reach Outer again. This one checks
        // that scopes nest rather than switch back to the process-wide registry.
        RegisterComponentEditor(ComponentClassOf<QLabel>(), ComponentEditorClassOf<TOtherEditor>());
    }
    RegisterComponents("Process", {ComponentClassOf<QFrame>()});

    const auto Classes = [](const std::vector<TRegisteredComponent> &Palette) {
        std::vector<const QMetaObject *> Result;
        for (const TRegisteredComponent &Entry : Palette)
            Result.push_back(Entry.Class.MetaObject);
        return Result;
    };
    using TClasses = std::vector<const QMetaObject *>;
    EXPECT_EQ(Classes(Outer.Components()), TClasses{&QLabel::staticMetaObject});
    EXPECT_EQ(Classes(Inner.Components()), TClasses{&QWidget::staticMetaObject});
    EXPECT_EQ(Classes(RegisteredComponents()), TClasses{&QFrame::staticMetaObject});
    EXPECT_NE(Outer.FindComponent(&QLabel::staticMetaObject), nullptr);
    EXPECT_EQ(Outer.FindComponent(&QWidget::staticMetaObject), nullptr);

    QLabel Label;
    // The same label gets a different answer from each registry. Inner knows an editor for
    // QWidget, an ancestor of QLabel; Outer has one for QLabel itself; the process-wide registry
    // holds QFrame as a component but no editor, hence null.
    EXPECT_EQ(Inner.GetComponentEditor(&Label, nullptr)->GetVerbCount(), 2); // via QWidget
    EXPECT_EQ(Outer.GetComponentEditor(&Label, nullptr)->GetVerbCount(), 0);
    EXPECT_EQ(GetComponentEditor(&Label, nullptr), nullptr);
}

TEST_F(RegistrationTest, EditorKeepsTheDesignerUntilItIsFreed)
{
    struct TDesigner : IFormDesigner {
        void Modified() override {}
    };
    auto Designer = std::make_shared<TDesigner>();
    auto Component = std::make_unique<QWidget>();
    {
        TOtherEditor Editor(Component.get(), Designer);
        EXPECT_EQ(Designer.use_count(), 2);
        // The widget is destroyed while its editor still lives. The editor must then report a null
        // component, yet go on holding its share of the designer until the block ends.
        Component.reset();
        EXPECT_EQ(Editor.Component(), nullptr);
    }
    EXPECT_EQ(Designer.use_count(), 1);
}

} // namespace
