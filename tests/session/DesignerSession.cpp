// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "DesignerSession.h"

#include "ModalDriver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDesignerFormWindowCursorInterface>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QRect>
#include <QTest>
#include <QUndoStack>
#include <QtDesigner/private/formwindowbase_p.h>
#include <QtDesigner/private/qdesigner_dnditem_p.h>
#include <QtDesigner/private/qdesigner_widgetbox_p.h>
#include <climits>
#include <sstream>

namespace {

using TManager = QDesignerFormWindowManagerInterface;

// AddWidget, EditAction and Duplicate each count against this limit before they add a gradient;
// the constructor drops between one and five.
constexpr int MaxGradients = 5;
// Log drops its oldest lines beyond this number, so Report shows the end of a long session.
constexpr std::size_t RecentKept = 30;

// Ordinary widgets to mix with the gradients. QGroupBox matters most here, since Drop can use it
// as a container for later widgets.
const QStringList QtClasses = {"QPushButton", "QLabel",    "QLineEdit",
                               "QCheckBox",   "QGroupBox", "QSpinBox"};

// Ranges of the control's numeric properties; a property missing here is checked only for a
// value that reads back and, for an enumeration, names one of its keys.
struct TRange {
    // Both limits are inclusive, and the name has to match the meta-object's property name
    // exactly, case included.
    const char *Name;
    int Low;
    int High;
};
const TRange Ranges[] = {
    {"Border1", 0, INT_MAX}, {"Border2", 0, INT_MAX}, {"PortionFactor", 0, 255},
    {"RoundFactor", 0, 255}, {"Angle", 0, 179},
};

// Null means that the property has no listed range: CheckGradient then leaves its number
// unchecked, and ValueFor falls back to 0 to 1000.
const TRange *RangeOf(const char *Name)
{
    for (const TRange &Range : Ranges)
        if (qstrcmp(Range.Name, Name) == 0)
            return &Range;
    return nullptr;
}

// Goes by the name because a colour may be an int property, whose type alone does not tell it from
// a border or an angle. ValueFor asks this after real QColor properties have been dealt with.
bool IsColour(const QMetaProperty &Property)
{
    return QByteArray(Property.name()).contains("Color");
}

// The properties that the control declares itself, below QWidget.
QList<QMetaProperty> OwnProperties(const QWidget *Gradient)
{
    QList<QMetaProperty> Result;
    const QMetaObject *Meta = Gradient->metaObject();
    // A meta-object numbers inherited properties first, so starting at QWidget's count skips them.
    // The widget must therefore derive from QWidget.
    for (int Index = QWidget::staticMetaObject.propertyCount(); Index < Meta->propertyCount();
         ++Index)
        Result << Meta->property(Index);
    return Result;
}

// One text form for both the log and the comparison in GradientValues. The type name is part of
// it, so an int 7 shows as int(7) and the text 7 as QString(7), and the two do not compare equal.
QString Show(const QVariant &Value)
{
    if (!Value.isValid())
        return QStringLiteral("<none>");
    // With alpha included, two colours that differ only in transparency give different texts.
    if (Value.userType() == QMetaType::QColor)
        return Value.value<QColor>().name(QColor::HexArgb);
    // QVariant has no text conversion for a rectangle, so without this branch different rectangles
    // would look the same. QRect(1, 2, 3, 4) gives "1,2 3x4".
    if (Value.userType() == QMetaType::QRect) {
        const QRect R = Value.toRect();
        return QStringLiteral("%1,%2 %3x%4").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
    }
    const QString Text = Value.toString();
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(Value.typeName()), Text);
}

// Where two texts part, with a little of each side.
QString FirstDifference(const QString &Expected, const QString &Actual)
{
    const QStringList A = Expected.split('\n');
    const QStringList B = Actual.split('\n');
    for (qsizetype Line = 0; Line < std::max(A.size(), B.size()); ++Line) {
        const QString Left = Line < A.size() ? A[Line] : QStringLiteral("<end>");
        const QString Right = Line < B.size() ? B[Line] : QStringLiteral("<end>");
        // The two texts go into one arg call, which replaces both places at once; a %3 inside the
        // left line is then not mistaken for a placeholder.
        if (Left != Right)
            return QStringLiteral("line %1: expected [%2] got [%3]")
                .arg(Line + 1)
                .arg(Left.trimmed(), Right.trimmed());
    }
    return QStringLiteral("texts equal");
}

// A drag from the widget box: the widget box's XML of the class, and a decoration whose
// global geometry says where it is dropped.
class TWidgetBoxItem : public qdesigner_internal::QDesignerDnDItem {
public:
    TWidgetBoxItem(DomUI *Ui, const QRect &GlobalGeometry) : QDesignerDnDItem(CopyDrop)
    {
        // The decoration is never shown here; it carries the size and place of the dropped widget
        // in global coordinates, the same system as the point given to dropWidgets.
        auto *Decoration = new QWidget;
        Decoration->setGeometry(GlobalGeometry);
        init(Ui, nullptr, Decoration, GlobalGeometry.topLeft());
    }
};

} // namespace

// LivePalettes is called after every operation and once more in Finish, so whatever it refers to
// must outlive the session. All choices come from FRandom, seeded here, so the seed determines the
// draws.
TDesignerSession::TDesignerSession(TDesignerHost &Host, std::uint64_t Seed,
                                   std::function<std::size_t()> LivePalettes)
    : FHost(Host), FSeed(Seed), FRandom(Seed), FLivePalettes(std::move(LivePalettes))
{
    // Has to come before the drops, which work on FForm.
    NewForm(QString::fromLatin1(TDesignerHost::EmptyForm));
    for (int Count = 1 + Pick(MaxGradients); Count > 0; --Count)
        Drop(QStringLiteral("TGradient"), {20 + Pick(300), 20 + Pick(200)});
    // Between none and three ordinary widgets.
    for (int Count = Pick(4); Count > 0; --Count)
        Drop(QtClasses[Pick(QtClasses.size())], {Pick(350), Pick(250)});
    // The session's own history starts here: undoing everything gives this text.
    FForm->commandHistory()->clear();
    // Replaces the text that NewForm took from the still empty form, so the starting widgets
    // belong to the state that a full undo returns to.
    FLoaded = FForm->contents();
    Log(QStringLiteral("start with %1 gradients").arg(Gradients().size()));
    CheckAfterOperation();
}

// Closes the form of a session that failed or was given up; after a Finish that got as far as
// closing it, FForm is null.
TDesignerSession::~TDesignerSession()
{
    if (FForm != nullptr)
        FHost.Close(FForm);
    // No event loop need run after this, so widgets marked with deleteLater are destroyed here
    // rather than left over for whatever comes next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs one operation and its checks. The answer is false once anything has failed, and later calls
// then change nothing, so the operation count stays at the step that failed.
bool TDesignerSession::Step()
{
    if (Failed())
        return false;
    ++FOperations;
    using TOperation = void (TDesignerSession::*)();
    // A weight is a share of the draw, not a percentage. An entry of weight 0 is never chosen,
    // because no draw is below 0.
    struct TWeighted {
        int Weight;
        TOperation Run;
    };
    static const TWeighted Operations[] = {
        {8, &TDesignerSession::AddWidget},
        {30, &TDesignerSession::WriteProperty},
        {8, &TDesignerSession::RunDesignerVerb},
        {2, &TDesignerSession::RunAboutVerb},
        {7, &TDesignerSession::Select},
        {7, &TDesignerSession::EditAction},
        {3, &TDesignerSession::Duplicate},
        {8, &TDesignerSession::Geometry},
        // Lay out and break layouts: left out while Designer's LayoutCommand::redo crashes in
        // this host, with two push buttons alone as much as with gradients.
        {0, &TDesignerSession::LayOut},
        {0, &TDesignerSession::BreakLayout},
        {3, &TDesignerSession::SaveAndReload},
        {2, &TDesignerSession::UndoAllRedoAll},
    };
    // The weights add up to 78, so with these 16 the draw runs from 0 to 93.
    int Total = 16; // undo and redo runs
    for (const TWeighted &Operation : Operations)
        Total += Operation.Weight;
    int Draw = Pick(Total);
    // Undo, cut or delete may have removed the last gradient. AnyOf would then hand the form's
    // container to operations that expect a gradient, so one is dropped first.
    if (Gradients().isEmpty()) {
        AddWidget();
    } else if (Draw < 16) {
        // Draws 0 to 8 undo and 9 to 15 redo, so undoing is a little more frequent.
        UndoRun(Draw >= 9);
    } else {
        Draw -= 16;
        // Walks the table, taking off each weight passed. A draw of 24 becomes 8 after the 16:
        // that is not below AddWidget's 8, so 0 is left, which is below 30 and picks
        // WriteProperty.
        for (const TWeighted &Operation : Operations) {
            if (Draw < Operation.Weight) {
                (this->*Operation.Run)();
                break;
            }
            Draw -= Operation.Weight;
        }
    }
    CheckAfterOperation();
    return !Failed();
}

// Ends the session and looks for leaks. After it succeeds FForm is null, so neither Step nor
// Finish may be called again.
bool TDesignerSession::Finish()
{
    if (!Failed())
        UndoAllRedoAll();
    // The form stays open on this path, and the destructor closes it.
    if (Failed())
        return false;
    FHost.Close(FForm);
    FForm = nullptr;
    // Widgets waiting for their deferred deletion are still listed by allWidgets, so they must go
    // before the count below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Counts in the whole application, not just one form, so a gradient left behind by an earlier
    // reload is found too.
    int Left = 0;
    for (QWidget *Widget : QApplication::allWidgets())
        Left += qstrcmp(Widget->metaObject()->className(), "TGradient") == 0;
    Check(Left == 0, QStringLiteral("%1 gradients outlived their closed form").arg(Left));
    Check(FLivePalettes() == 0,
          QStringLiteral("%1 palette handles outlived every gradient").arg(FLivePalettes()));
    return !Failed();
}

// Gives the seed and the number of operations run, which together let the session be repeated up
// to the same point, then the failure if there is one, and the last log lines, oldest first.
std::string TDesignerSession::Report() const
{
    std::ostringstream Out;
    Out << "session seed " << FSeed << " (replay: ORVEL_SESSION_SEED=" << FSeed
        << " ORVEL_SESSION_OPS=" << FOperations << ")\n";
    if (!FFailure.empty())
        Out << "failed: " << FFailure << "\n";
    Out << "last operations:\n";
    for (const std::string &Line : FRecent)
        Out << "  " << Line << "\n";
    return Out.str();
}

// ---------------------------------------------------------------------------------------------
// Operations

void TDesignerSession::AddWidget()
{
    // A gradient is certain when the form has none, impossible at the limit, and otherwise drawn
    // with 60 in 100. Step relies on the certain case to get a gradient back.
    const bool Gradient =
        Gradients().size() < MaxGradients && (Gradients().isEmpty() || Chance(60));
    const QString Class =
        Gradient ? QStringLiteral("TGradient") : QtClasses[Pick(QtClasses.size())];
    const QPoint At(Pick(360), Pick(260));
    QWidget *Widget = Drop(Class, At);
    Log(QStringLiteral("drop %1 at %2,%3 -> %4")
            .arg(Class)
            .arg(At.x())
            .arg(At.y())
            .arg(Widget != nullptr ? Widget->objectName() : QStringLiteral("nothing")));
}

// One write in ten is a reset, three go through the selection as in the property editor, and six
// go straight to the one gradient.
void TDesignerSession::WriteProperty()
{
    QWidget *Gradient = AnyOf(Gradients());
    const QList<QMetaProperty> Own = OwnProperties(Gradient);
    const QMetaProperty Property = Own[Pick(Own.size())];
    const QString Name = QString::fromLatin1(Property.name());
    QDesignerFormWindowCursorInterface *Cursor = FForm->cursor();
    const int Path = Pick(10);
    if (Path == 0) {
        Log(QStringLiteral("reset %1.%2").arg(Gradient->objectName(), Name));
        Cursor->resetWidgetProperty(Gradient, Name);
        return;
    }
    const QVariant Value = ValueFor(Gradient, Property.name());
    if (Path <= 3) {
        // The property editor writes to every selected widget that has the property.
        FForm->clearSelection(false);
        FForm->selectWidget(Gradient, true);
        // The second widget may lack the property, or may be the same gradient again; both are
        // selections that a user can make.
        if (Chance(40))
            FForm->selectWidget(AnyOf(Widgets()), true);
        Log(QStringLiteral("selection.%1 := %2").arg(Name, Show(Value)));
        Cursor->setProperty(Name, Value);
    } else {
        Log(QStringLiteral("%1.%2 := %3").arg(Gradient->objectName(), Name, Show(Value)));
        Cursor->setWidgetProperty(Gradient, Name, Value);
    }
}

// Picks a value to write, valid or not. The order matters: wrong types first, then enumerations,
// then the property's own type, and int properties last, split by name into colours and ranged
// numbers. Name must be a property of the widget.
QVariant TDesignerSession::ValueFor(QWidget *Gradient, const char *Name)
{
    const QMetaObject *Meta = Gradient->metaObject();
    const QMetaProperty Property = Meta->property(Meta->indexOfProperty(Name));
    // Values of the wrong type that every kind of property is given now and then.
    const QVariant Wrong[] = {QVariant(), QStringLiteral("nonsense"), QStringLiteral(" 7 "), 45.5,
                              -0.5,       QVariant(QStringList{"1"}), QRect(1, 2, 3, 4)};
    if (Chance(12))
        return Wrong[Pick(std::size(Wrong))];
    if (Property.isEnumType()) {
        const QMetaEnum Enum = Property.enumerator();
        const int Count = Enum.keyCount();
        // Half of the draws, 3 to 5, fall to the default and give a valid value; the others try a
        // bare key, a key with its scope, and numbers outside.
        switch (Pick(6)) {
        case 0:
            return QString::fromLatin1(Enum.key(Pick(Count)));
        case 1:
            return QStringLiteral("%1::%2").arg(Enum.scope(), Enum.key(Pick(Count)));
        case 2: {
            // With keys numbered from 0, Count is the first number past the last key: for four
            // keys, 4.
            const int Outside[] = {-1, Count, 255, 256, INT_MIN, INT_MAX};
            return Outside[Pick(std::size(Outside))];
        }
        default: {
            // Converted so that the variant carries the enumeration's own type, unlike the bare
            // ints of the case above.
            QVariant Value = Enum.value(Pick(Count));
            Value.convert(Property.metaType());
            return Value;
        }
        }
    }
    switch (Property.userType()) {
    case QMetaType::Bool: {
        // Besides real booleans, these are texts and a number that QVariant can convert to bool:
        // "false" and "0" become false, and 2 becomes true.
        const QVariant Values[] = {true, false, QStringLiteral("false"), QStringLiteral("0"), 2};
        return Values[Pick(std::size(Values))];
    }
    case QMetaType::QColor: {
        if (Chance(70))
            return QColor(Pick(256), Pick(256), Pick(256));
        // The rest of the colours are unusual ones: invalid, fully transparent, given as text or
        // as a number, or built in another colour model.
        const QVariant Values[] = {QColor(),
                                   QColor(Qt::transparent),
                                   QColor(Qt::color0),
                                   QStringLiteral("red"),
                                   QStringLiteral("#80ff00ff"),
                                   0x00FF00,
                                   QColor::fromHsvF(0.5, 1, 1),
                                   QColor::fromCmyk(10, 20, 30, 40)};
        return Values[Pick(std::size(Values))];
    }
    // Leaves the switch for the int handling below; each other type returns from its own case.
    case QMetaType::Int:
        break;
    default: {
        // A type with no generator of its own gets its present value back or a text that may not
        // convert.
        const QVariant Current = Gradient->property(Name);
        return Chance(50) ? Current : QVariant(QStringLiteral("x"));
    }
    }
    if (IsColour(Property)) {
        switch (Pick(5)) {
        case 0: // a system colour, known or not
            // The high bit is set in unsigned arithmetic and makes the int negative: a draw of 5
            // gives 0x80000005.
            return static_cast<int>(0x80000000u | static_cast<unsigned>(Pick(40)));
        case 1: {
            const QVariant Values[] = {-1,         INT_MIN,
                                       INT_MAX,    0x01FFFFFF,
                                       0x02000080, QColor(Pick(256), Pick(256), Pick(256))};
            return Values[Pick(std::size(Values))];
        }
        default:
            return Pick(0x1000000);
        }
    }
    const TRange *Range = RangeOf(Name);
    const int Low = Range != nullptr ? Range->Low : 0;
    const int High = Range != nullptr ? Range->High : 1000;
    // One draw in six takes a limit itself, one a value beyond the range or of another type, and
    // four a value inside it.
    switch (Pick(6)) {
    case 0:
        return Chance(50) ? Low : High;
    case 1: {
        // High may be INT_MAX, so the step above it is computed in 64 bits; in int it would
        // overflow.
        const QVariant Values[] = {Low - 1,
                                   static_cast<qint64>(High) + 1,
                                   INT_MIN,
                                   INT_MAX,
                                   -1000,
                                   QString::number(Low + 1),
                                   QStringLiteral("12abc")};
        return Values[Pick(std::size(Values))];
    }
    default:
        // Angle can take all of 0 to 179, while Border1 gets 0 to 400. The cap keeps such values
        // near a form's size and also keeps the + 1 from overflowing when High is INT_MAX.
        return Low + Pick(std::min(High - Low, 400) + 1);
    }
}

// Opens the dialog from the gradient's task menu, either by its first action or by the one meant
// for a double-click, and lets DriveDesigner use it.
void TDesignerSession::RunDesignerVerb()
{
    QWidget *Gradient = AnyOf(Gradients());
    QDesignerTaskMenuExtension *Menu = FHost.TaskMenu(Gradient);
    Check(Menu != nullptr, QStringLiteral("no task menu for %1").arg(Gradient->objectName()));
    if (Menu == nullptr)
        return;
    const bool DoubleClick = Chance(30);
    Log(QStringLiteral("Gradient Designer on %1%2")
            .arg(Gradient->objectName(), DoubleClick ? " (double-click)" : ""));
    // Must exist before the trigger, because the dialog is driven and ended while trigger is still
    // running.
    TModalDriver Driver([this](QWidget *Modal) { DriveDesigner(Modal); });
    // value(0) gives null for an empty list, where at(0) would assert, so a missing verb becomes a
    // reported failure.
    QAction *Verb = DoubleClick ? Menu->preferredEditAction() : Menu->taskActions().value(0);
    Check(Verb != nullptr, QStringLiteral("no Gradient Designer verb"));
    if (Verb == nullptr)
        return;
    Verb->trigger();
    Check(Driver.Ran(), QStringLiteral("the Gradient Designer did not open"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The about box may neither change the form nor add to its history, so both are taken before it
// opens and compared once it has closed.
void TDesignerSession::RunAboutVerb()
{
    QWidget *Gradient = AnyOf(Gradients());
    QDesignerTaskMenuExtension *Menu = FHost.TaskMenu(Gradient);
    // Guards the at(1) below, which needs at least two actions.
    if (Menu == nullptr || Menu->taskActions().size() < 2)
        return Check(false, QStringLiteral("no About verb"));
    const QString Before = FForm->contents();
    const int Steps = FForm->commandHistory()->count();
    Log(QStringLiteral("About on %1").arg(Gradient->objectName()));
    TModalDriver Driver([this](QWidget *Modal) { EndModal(Modal, true); });
    Menu->taskActions().at(1)->trigger();
    Check(Driver.Ran(), QStringLiteral("the about box did not open"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Check(FForm->contents() == Before, QStringLiteral("the about box changed the form"));
    Check(FForm->commandHistory()->count() == Steps,
          QStringLiteral("the about box left an undo step"));
}

// Sends up to 29 events and stops early on a failure. EndModal runs in either case, since a dialog
// left open would keep the operation that opened it from returning.
void TDesignerSession::DriveDesigner(QWidget *Modal)
{
    for (int Count = Pick(30); Count > 0 && !Failed(); --Count)
        DialogEvent(Modal);
    EndModal(Modal, true);
}

void TDesignerSession::DialogEvent(QWidget *Modal)
{
    QList<QWidget *> Inputs;
    for (QWidget *Child : Modal->findChildren<QWidget *>()) {
        const QString Name = Child->objectName();
        // OK and Cancel are left to EndModal, so that the dialog does not end in the middle of the
        // events. Hidden and disabled children are passed over, as a user could not reach them.
        if (!Child->isVisible() || !Child->isEnabled() || Name == "OkBtn" || Name == "CancelBtn")
            continue;
        // TUpDown is recognised by its class name, so its declaration is not needed here.
        if (qobject_cast<QAbstractSlider *>(Child) || qobject_cast<QAbstractButton *>(Child) ||
            qobject_cast<QLineEdit *>(Child) || Child->inherits("TUpDown"))
            Inputs << Child;
    }
    if (Inputs.isEmpty())
        return;
    ++FDialogEvents;
    QWidget *Target = Inputs[Pick(Inputs.size())];
    const QString Name = Target->objectName();
    if (qobject_cast<QAbstractSlider *>(Target)) {
        const Qt::Key Keys[] = {Qt::Key_Home,  Qt::Key_End,    Qt::Key_Left,
                                Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown};
        const Qt::Key Key = Keys[Pick(std::size(Keys))];
        Log(QStringLiteral("  key %1 on %2").arg(static_cast<int>(Key), 0, 16).arg(Name));
        QTest::keyClick(Target, Key);
    } else if (qobject_cast<QLineEdit *>(Target)) {
        // Numbers on both sides of the limits 179 and 255, and texts that are no plain integer.
        // They are typed into whatever the field already holds, so longer numbers arise as well.
        const char *Texts[] = {"7", "90", "179", "180", "255", "256", "0", "a", "-", " ", "1e3"};
        if (Chance(30)) {
            const Qt::Key Keys[] = {Qt::Key_Backspace, Qt::Key_End,  Qt::Key_Home,
                                    Qt::Key_Up,        Qt::Key_Down, Qt::Key_Tab};
            const Qt::Key Key = Keys[Pick(std::size(Keys))];
            Log(QStringLiteral("  key %1 in %2").arg(static_cast<int>(Key), 0, 16).arg(Name));
            QTest::keyClick(Target, Key);
        } else {
            const char *Text = Texts[Pick(std::size(Texts))];
            Log(QStringLiteral("  type '%1' in %2").arg(QLatin1String(Text), Name));
            QTest::keyClicks(Target, Text);
        }
    } else if (Name == "AboutBtn") {
        // Tested before the general click below, because this button opens another modal box that
        // has to be closed before mouseClick can return.
        Log(QStringLiteral("  click AboutBtn"));
        TModalDriver About([this](QWidget *Box) { EndModal(Box, true); }, Modal);
        QTest::mouseClick(Target, Qt::LeftButton);
        Check(About.Ran(), QStringLiteral("the dialog's About button opened nothing"));
    } else if (Target->inherits("TUpDown")) {
        const bool Up = Chance(50);
        Log(QStringLiteral("  click %1 %2").arg(Name, Up ? "up" : "down"));
        // The upper half counts as up and the lower as down: at a height of 20 the click lands at
        // 5 or 15.
        QTest::mouseClick(
            Target, Qt::LeftButton, {},
            QPoint(Target->width() / 2, Up ? Target->height() / 4 : Target->height() * 3 / 4));
    } else {
        Log(QStringLiteral("  click %1").arg(Name));
        // Six pixels from the left edge, or the middle of a narrower target: a width of 8 gives 4,
        // still inside.
        QTest::mouseClick(Target, Qt::LeftButton, {},
                          QPoint(std::min(6, Target->width() / 2), Target->height() / 2));
    }
}

// Closes a dialog in one of five ways; without AllowOk the draw stops at the first three, which
// leaves out OK and Enter.
void TDesignerSession::EndModal(QWidget *Modal, bool AllowOk)
{
    const int Way = Pick(AllowOk ? 5 : 3);
    const QString Ways[] = {"Escape", "close box", "Cancel", "OK", "Enter"};
    Log(QStringLiteral("  end %1 by %2").arg(Modal->objectName(), Ways[Way]));
    auto ClickNamed = [Modal](const char *Name) {
        auto *Button = Modal->findChild<QAbstractButton *>(QString::fromLatin1(Name));
        if (Button == nullptr) // the about box has one button, whatever its name
            Button = Modal->findChild<QAbstractButton *>();
        if (Button != nullptr)
            QTest::mouseClick(Button, Qt::LeftButton);
        return Button != nullptr;
    };
    // Enter clicks the button with the focus, which may be About: close what it opens.
    TModalDriver Opened(
        [this](QWidget *Above) {
            Log(QStringLiteral("  close %1 opened on the way").arg(Above->objectName()));
            Above->close();
        },
        Modal);
    switch (Way) {
    case 0:
        QTest::keyClick(Modal, Qt::Key_Escape);
        break;
    case 1:
        Modal->close();
        break;
    case 2:
        // The name is tested first because ClickNamed falls back to any button. In a box without
        // Cancel that would press something else, so Escape is sent there.
        if (Modal->objectName() != "DesignForm" || !ClickNamed("CancelBtn"))
            QTest::keyClick(Modal, Qt::Key_Escape);
        break;
    case 3:
        if (!ClickNamed("OkBtn"))
            QTest::keyClick(Modal, Qt::Key_Return);
        break;
    default:
        // Enter in a window whose focus may be anywhere.
        QTest::keyClick(Modal, Qt::Key_Return);
        break;
    }
    if (Modal->isVisible()) {
        // Enter with the focus on a button clicks that button, not OK; close it then.
        Log(QStringLiteral("  still open: close box"));
        Modal->close();
    }
}

// Asks for one to six steps. Steps past either end of the history do nothing, since Trigger skips
// a disabled action.
void TDesignerSession::UndoRun(bool Redo)
{
    const int Count = 1 + Pick(6);
    Log(QStringLiteral("%1 x%2").arg(Redo ? "redo" : "undo").arg(Count));
    for (int Index = 0; Index < Count; ++Index)
        Trigger(Redo ? TManager::RedoAction : TManager::UndoAction);
}

// Works on whatever selection earlier operations left, which may be empty; Trigger then skips the
// actions that are disabled.
void TDesignerSession::EditAction()
{
    struct TNamed {
        TManager::Action Action;
        const char *Name;
    };
    const TNamed Actions[] = {{TManager::CutAction, "cut"},
                              {TManager::CopyAction, "copy"},
                              {TManager::PasteAction, "paste"},
                              {TManager::DeleteAction, "delete"},
                              {TManager::SelectAllAction, "select all"},
                              {TManager::RaiseAction, "raise"},
                              {TManager::LowerAction, "lower"}};
    const TNamed &Chosen = Actions[Pick(std::size(Actions))];
    if (Chosen.Action == TManager::PasteAction) {
        // Keep to five gradients: count those on the clipboard.
        const QString Clip = QApplication::clipboard()->text();
        // With four gradients on the form and two on the clipboard the sum is 6, above the limit
        // of 5, so nothing is pasted.
        if (Gradients().size() + Clip.count(QStringLiteral("class=\"TGradient\"")) > MaxGradients)
            return Log(QStringLiteral("paste skipped: too many gradients"));
    }
    Log(QString::fromLatin1(Chosen.Name));
    Trigger(Chosen.Action);
}

void TDesignerSession::Duplicate()
{
    // Copy and paste of the selection, which is what Designer's duplicate by drag produces.
    QWidget *Widget = AnyOf(Widgets());
    const bool IsGradient = Gradients().contains(Widget);
    if (IsGradient && Gradients().size() >= MaxGradients)
        return Log(QStringLiteral("duplicate skipped: too many gradients"));
    FForm->clearSelection(false);
    FForm->selectWidget(Widget, true);
    Log(QStringLiteral("duplicate %1").arg(Widget->objectName()));
    // Trigger handles pending events before it looks at an action, so Paste has the chance to
    // become enabled after Copy.
    Trigger(TManager::CopyAction);
    Trigger(TManager::PasteAction);
}

void TDesignerSession::Geometry()
{
    QWidget *Widget = AnyOf(Widgets());
    if (Chance(20)) {
        FForm->clearSelection(false);
        FForm->selectWidget(Widget, true);
        Log(QStringLiteral("adjust size of %1").arg(Widget->objectName()));
        Trigger(TManager::AdjustSizeAction);
        return;
    }
    QRect Rect = Widget->geometry();
    // Places run from -20 to 379 and -20 to 279, so a widget may hang over the form's edge. Sizes
    // start at 0, so an empty widget occurs too.
    if (Chance(50))
        Rect.moveTo(Pick(400) - 20, Pick(300) - 20);
    else
        Rect.setSize({Pick(320), Pick(240)});
    Log(QStringLiteral("geometry of %1 := %2").arg(Widget->objectName(), Show(Rect)));
    // Written through the cursor rather than with setGeometry, so that the change enters the
    // form's history and can be undone.
    FForm->cursor()->setWidgetProperty(Widget, QStringLiteral("geometry"), Rect);
}

void TDesignerSession::LayOut()
{
    const TManager::Action Layouts[] = {TManager::HorizontalLayoutAction,
                                        TManager::VerticalLayoutAction, TManager::GridLayoutAction,
                                        TManager::FormLayoutAction};
    const TManager::Action Chosen = Layouts[Pick(std::size(Layouts))];
    FForm->clearSelection(false);
    QStringList Names;
    if (Chance(70)) {
        // Siblings, as a rubber band selects them: Designer 6.4 itself crashes laying out a
        // selection whose widgets have different parents.
        QWidget *Parent = AnyOf(Widgets())->parentWidget();
        QList<QWidget *> Siblings;
        for (QWidget *Widget : Widgets())
            if (Widget->parentWidget() == Parent)
                Siblings << Widget;
        // Two to four widgets, or fewer if the parent has no more; takeAt removes each one from
        // the list so that it is not picked twice.
        for (int Count = 2 + Pick(3); Count > 0 && !Siblings.isEmpty(); --Count) {
            QWidget *Widget = Siblings.takeAt(Pick(Siblings.size()));
            FForm->selectWidget(Widget, true);
            Names << Widget->objectName();
        }
    } else {
        // Nothing selected: the form itself.
        Names << QStringLiteral("the form");
    }
    Log(QStringLiteral("lay out (%1) %2").arg(Chosen).arg(Names.join(',')));
    Trigger(Chosen);
}

void TDesignerSession::BreakLayout()
{
    FForm->clearSelection(false);
    // Null stands for the form itself, with nothing selected.
    QWidget *Widget = Chance(40) ? nullptr : AnyOf(Widgets());
    if (Widget != nullptr)
        FForm->selectWidget(Widget, true);
    Log(QStringLiteral("break layout of %1")
            .arg(Widget != nullptr ? Widget->objectName() : QStringLiteral("the form")));
    Trigger(TManager::BreakLayoutAction);
    if (Chance(30))
        Trigger(TManager::SimplifyLayoutAction);
}

void TDesignerSession::Select()
{
    FForm->clearSelection(false);
    QStringList Names;
    // None, one or two widgets; the same one may be drawn twice, which leaves it alone in the
    // selection. Later edit actions start from this.
    for (int Count = Pick(3); Count > 0; --Count) {
        QWidget *Widget = AnyOf(Widgets());
        FForm->selectWidget(Widget, true);
        Names << Widget->objectName();
    }
    Log(QStringLiteral("select %1").arg(Names.join(',')));
}

// Opens the saved text as a new form, closes the old one and compares the gradients by name,
// property by property. The history starts afresh, so later undo runs go back to this reload and
// no further.
void TDesignerSession::SaveAndReload()
{
    const QString Saved = FForm->contents();
    const auto Before = GradientValues();
    Log(QStringLiteral("save and reload (%1 gradients)").arg(Before.size()));
    // NewForm overwrites FForm without closing it, so the old form has to be remembered here.
    QDesignerFormWindowInterface *Old = FForm;
    NewForm(Saved);
    FHost.Close(Old);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ++FReloads;
    const auto After = GradientValues();
    for (const auto &[Name, Values] : Before) {
        const auto Found = After.find(Name);
        if (Found == After.end()) {
            Check(false, QStringLiteral("%1 is missing after the reload").arg(Name));
            continue;
        }
        for (const auto &[Property, Value] : Values) {
            // A property that is gone counts as an empty text and is reported by the check below,
            // where at alone would throw.
            const QString Now = Found->second.count(Property) ? Found->second.at(Property) : "";
            Check(Now == Value, QStringLiteral("%1.%2 was saved as %3 and reloads as %4")
                                    .arg(Name, Property, Value, Now));
        }
    }
    // Missing names were found above; the count also catches gradients that appeared only in the
    // reload.
    Check(After.size() == Before.size(), QStringLiteral("the reload has other gradients"));
    // NewForm has set FLoaded to what the new form writes, so this compares a save with the save
    // made after loading it.
    Check(FLoaded == Saved, QStringLiteral("the reloaded form saves another text: ") +
                                FirstDifference(Saved, FLoaded));
}

// Undoes to the start of the history, compares with FLoaded, then redoes to the former position
// and compares with the text from before. On success the form is as it was.
void TDesignerSession::UndoAllRedoAll()
{
    QUndoStack *History = FForm->commandHistory();
    const QString Last = FForm->contents();
    // Redo goes back to where the session was: undone steps above it stay undone.
    const int Was = History->index();
    Log(QStringLiteral("undo all %1 and redo all").arg(Was));
    // The guard ends the loop after one more step than the history holds, so a history that fails
    // to move cannot hang the session.
    for (int Guard = History->count() + 1; History->canUndo() && Guard > 0; --Guard)
        History->undo();
    const QString First = FForm->contents();
    Check(First == FLoaded, QStringLiteral("undoing everything does not give the loaded form: ") +
                                FirstDifference(FLoaded, First));
    // The fully undone state gets the same checks as one reached by an ordinary operation.
    CheckAfterOperation();
    for (int Guard = History->count() + 1; History->index() < Was && Guard > 0; --Guard)
        History->redo();
    Check(FForm->contents() == Last,
          QStringLiteral("redoing everything does not give the last form: ") +
              FirstDifference(Last, FForm->contents()));
}

// ---------------------------------------------------------------------------------------------
// Checks

void TDesignerSession::CheckAfterOperation()
{
    Check(QApplication::activeModalWidget() == nullptr, QStringLiteral("a dialog stayed open"));
    for (QWidget *Gradient : Gradients())
        CheckGradient(Gradient);
    // Counts every live gradient in the application, not just those on the form: a deleted one may
    // live on for undo and still own a palette. At most one handle per gradient is allowed.
    std::size_t Alive = 0;
    for (QWidget *Widget : QApplication::allWidgets())
        Alive += qstrcmp(Widget->metaObject()->className(), "TGradient") == 0;
    Check(FLivePalettes() <= Alive,
          QStringLiteral("%1 palette handles for %2 gradients").arg(FLivePalettes()).arg(Alive));
    // Keeps a hash of the form's text, so returning to an earlier state by undo adds nothing.
    FStates.insert(qHash(FForm->contents()));
}

void TDesignerSession::CheckGradient(QWidget *Gradient)
{
    for (const QMetaProperty &Property : OwnProperties(Gradient)) {
        const QVariant Value = Property.read(Gradient);
        const QString Where = Gradient->objectName() + '.' + QString::fromLatin1(Property.name());
        if (!Value.isValid()) {
            Check(false, Where + QStringLiteral(" does not read"));
            continue;
        }
        const QMetaEnum Enum = Property.enumerator();
        if (Property.isEnumType() && Enum.isFlag()) {
            int Known = 0;
            for (int Key = 0; Key < Enum.keyCount(); ++Key)
                Known |= Enum.value(Key);
            const int Bits = Value.toInt();
            Check((Bits & ~Known) == 0,
                  Where + QStringLiteral(" holds %1, not a set of its values").arg(Bits));
        } else if (Property.isEnumType()) {
            Check(Enum.valueToKey(Value.toInt()) != nullptr,
                  Where + QStringLiteral(" holds %1, not one of its values").arg(Value.toInt()));
        } else if (const TRange *Range = RangeOf(Property.name())) {
            const int Held = Value.toInt();
            Check(Held >= Range->Low && Held <= Range->High,
                  Where + QStringLiteral(" holds %1").arg(Held));
        } else if (Value.userType() == QMetaType::QColor) {
            Check(Value.value<QColor>().isValid(), Where + QStringLiteral(" holds no colour"));
        }
    }
}

// Keeps the first failure, since later ones often follow from it. It does not stop the caller,
// which must return by itself where it cannot go on. The message is built even when the condition
// holds.
void TDesignerSession::Check(bool Condition, const QString &What)
{
    if (!Condition && FFailure.empty())
        FFailure = What.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Helpers

QWidget *TDesignerSession::Drop(const QString &Class, const QPoint &At)
{
    // The widget box names Qt's widgets for people ("Push Button"); its XML names the class.
    QDesignerWidgetBoxInterface *Box = FHost.Core()->widgetBox();
    QDesignerWidgetBoxInterface::Widget Entry;
    const QString ClassAttribute = QStringLiteral("class=\"%1\"").arg(Class);
    // The inner break leaves one category; the outer condition then ends the search, because Entry
    // is no longer null.
    for (int Category = 0; Category < Box->categoryCount() && Entry.isNull(); ++Category)
        for (int Index = 0; Index < Box->category(Category).widgetCount(); ++Index) {
            const QDesignerWidgetBoxInterface::Widget Candidate =
                Box->category(Category).widget(Index);
            if (Candidate.name() == Class || Candidate.domXml().contains(ClassAttribute)) {
                Entry = Candidate;
                break;
            }
        }
    if (Entry.isNull()) {
        Check(false, QStringLiteral("%1 is not in the widget box").arg(Class));
        return nullptr;
    }
    DomUI *Ui = qdesigner_internal::QDesignerWidgetBox::xmlToUi(Entry.name(), Entry.domXml(), true);
    if (Ui == nullptr) {
        Check(false, QStringLiteral("the widget box's XML of %1 does not read").arg(Class));
        return nullptr;
    }
    // dropWidgets belongs to Designer's private form window class, not to the public interface
    // that FForm has.
    auto *Base = qobject_cast<qdesigner_internal::FormWindowBase *>(FForm);
    // A drop into a group box now and then, as a person drops into containers.
    QWidget *Target = FForm->mainContainer();
    QList<QWidget *> Boxes;
    for (QWidget *Widget : Widgets())
        if (Widget->inherits("QGroupBox"))
            Boxes << Widget;
    if (!Boxes.isEmpty() && Chance(25))
        Target = Boxes[Pick(Boxes.size())];
    const QPoint Global = Target->mapToGlobal(At);
    // dropWidgets does not hand back what it made, so the new widget is found as the one missing
    // from this list.
    const QList<QWidget *> Before = Widgets();
    // The dropped widget is asked to be 40 to 159 wide and 30 to 119 high.
    TWidgetBoxItem Item(Ui, QRect(Global, QSize(40 + Pick(120), 30 + Pick(90))));
    Base->dropWidgets({&Item}, Target, Global);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *Widget : Widgets())
        if (!Before.contains(Widget))
            return Widget;
    // The drop produced no new managed widget; AddWidget logs this as nothing.
    return nullptr;
}

// Makes a form from the text and turns it into the current one. The previous form is not closed: a
// caller that has one must keep it and close it.
void TDesignerSession::NewForm(const QString &Contents)
{
    FForm = FHost.NewForm();
    FForm->setContents(Contents);
    FForm->commandHistory()->clear();
    // The manager's actions work on the active form window, so without this Trigger could act on
    // another form.
    FHost.Core()->formWindowManager()->setActiveFormWindow(FForm);
    // Takes the text as the form itself writes it, not Contents, since later comparisons are made
    // with contents() as well.
    FLoaded = FForm->contents();
}

void TDesignerSession::Trigger(int ManagerAction)
{
    // The manager enables its actions for the new selection from a posted event.
    QCoreApplication::processEvents();
    QAction *Action =
        FHost.Core()->formWindowManager()->action(static_cast<TManager::Action>(ManagerAction));
    // A disabled action is passed over without a failure: undo at the start of the history, or cut
    // with nothing selected.
    if (Action != nullptr && Action->isEnabled())
        Action->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget *> TDesignerSession::Widgets() const
{
    QList<QWidget *> Result;
    // isManaged leaves out helper widgets that are not part of the form's content. isVisibleTo
    // asks about visibility within the container, so it also works while the form's window is not
    // on screen. The container itself is not in the result.
    for (QWidget *Widget : FForm->mainContainer()->findChildren<QWidget *>())
        if (FForm->isManaged(Widget) && Widget->isVisibleTo(FForm->mainContainer()))
            Result << Widget;
    return Result;
}

QList<QWidget *> TDesignerSession::Gradients() const
{
    QList<QWidget *> Result;
    // Compares the exact class name, so a class derived from TGradient would not count.
    for (QWidget *Widget : Widgets())
        if (qstrcmp(Widget->metaObject()->className(), "TGradient") == 0)
            Result << Widget;
    return Result;
}

QWidget *TDesignerSession::AnyOf(const QList<QWidget *> &List)
{
    // An empty list gives the form's container instead of null. Callers that need a real gradient
    // rely on Step having made sure that there is one.
    return List.isEmpty() ? FForm->mainContainer() : List[Pick(List.size())];
}

std::map<QString, TDesignerSession::TValues> TDesignerSession::GradientValues() const
{
    std::map<QString, TValues> Result;
    for (QWidget *Gradient : Gradients()) {
        // Keyed by object name, so SaveAndReload can pair the gradients of two forms; two of the
        // same name would share one entry.
        TValues &Values = Result[Gradient->objectName()];
        for (const QMetaProperty &Property : OwnProperties(Gradient))
            Values[QString::fromLatin1(Property.name())] = Show(Property.read(Gradient));
        // A layout places its widgets again after the reload; only free widgets keep theirs.
        if (Gradient->parentWidget() == nullptr || Gradient->parentWidget()->layout() == nullptr)
            Values[QStringLiteral("geometry")] = Show(Gradient->geometry());
    }
    return Result;
}

void TDesignerSession::Log(const QString &Operation)
{
    // Lines written while the form is being built carry #0, as Step has not counted yet.
    FRecent.push_back(QStringLiteral("#%1 %2").arg(FOperations).arg(Operation).toStdString());
    // Written at once, so the trace survives a crash that would prevent Report from being called.
    if (qEnvironmentVariableIsSet("ORVEL_SESSION_TRACE"))
        fprintf(stderr, "%s\n", FRecent.back().c_str());
    while (FRecent.size() > RecentKept)
        FRecent.pop_front();
}

// Gives 0 to Count - 1. A Count of 1 or less gives 0 without drawing a number, so a caller that
// indexes a list must rule out the empty one first.
int TDesignerSession::Pick(int Count)
{
    return Count <= 1 ? 0 : static_cast<int>(FRandom() % static_cast<std::uint64_t>(Count));
}

bool TDesignerSession::Chance(int Percent)
{
    // Chance(60) is true for the draws 0 to 59 out of 0 to 99.
    return Pick(100) < Percent;
}
