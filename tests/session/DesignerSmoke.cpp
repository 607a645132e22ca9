// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// One run of the real Qt Designer program with the package, on the X display in DISPLAY (an
// Xvfb server): Designer opens a form with three gradients, shows them, and is then asked to
// quit through its main window's close box, as a window manager asks. The run passes when
// Designer shows the gradients' solid borders, quits by itself with exit code 0, and printed
// nothing about the package or its plug-in.
//
// designer_smoke DESIGNER PLUGIN_ROOT FORM.ui [SCREENSHOT.png]

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

struct TX11 {
    xcb_connection_t *Connection = nullptr;
    xcb_screen_t *Screen = nullptr;

    xcb_atom_t Atom(const char *Name) const
    {
        xcb_intern_atom_reply_t *Reply = xcb_intern_atom_reply(
            Connection, xcb_intern_atom(Connection, 0, static_cast<uint16_t>(strlen(Name)), Name),
            nullptr);
        const xcb_atom_t Result = Reply != nullptr ? Reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(Reply);
        return Result;
    }

    // A property of the window as bytes, empty where the window has none.
    QByteArray Property(xcb_window_t Window, xcb_atom_t Name) const
    {
        xcb_get_property_reply_t *Reply = xcb_get_property_reply(
            Connection,
            xcb_get_property(Connection, 0, Window, Name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        QByteArray Value;
        if (Reply != nullptr && xcb_get_property_value_length(Reply) > 0)
            Value = QByteArray(static_cast<const char *>(xcb_get_property_value(Reply)),
                               xcb_get_property_value_length(Reply));
        free(Reply);
        return Value;
    }

    struct TWindow {
        xcb_window_t Id = XCB_WINDOW_NONE;
        QString Title;
        // The program's class from WM_CLASS (its second string), as every window of one Qt
        // program gives it: the application's name.
        QString Class;
        // A dialog or another secondary window names the window it belongs to.
        bool Transient = false;
        bool Normal = true; // _NET_WM_WINDOW_TYPE normal, or none given
    };

    TWindow Describe(xcb_window_t Window) const
    {
        TWindow Result;
        Result.Id = Window;
        for (xcb_atom_t Name : {Atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            Result.Title = QString::fromUtf8(Property(Window, Name));
            if (!Result.Title.isEmpty())
                break;
        }
        const QList<QByteArray> Class = Property(Window, XCB_ATOM_WM_CLASS).split('\0');
        if (Class.size() > 1)
            Result.Class = QString::fromLatin1(Class[1]);
        Result.Transient = !Property(Window, XCB_ATOM_WM_TRANSIENT_FOR).isEmpty();
        const QByteArray Types = Property(Window, Atom("_NET_WM_WINDOW_TYPE"));
        if (Types.size() >= int(sizeof(xcb_atom_t)))
            Result.Normal = *reinterpret_cast<const xcb_atom_t *>(Types.constData()) ==
                            Atom("_NET_WM_WINDOW_TYPE_NORMAL");
        return Result;
    }

    // Mapped top-level windows that a window manager would manage (no window manager runs:
    // children of the root, less menus and tool tips, which bypass it).
    QList<TWindow> Windows() const
    {
        QList<TWindow> Result;
        xcb_query_tree_reply_t *Tree =
            xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Screen->root), nullptr);
        if (Tree == nullptr)
            return Result;
        const xcb_window_t *Children = xcb_query_tree_children(Tree);
        for (int Index = 0; Index < xcb_query_tree_children_length(Tree); ++Index) {
            xcb_get_window_attributes_reply_t *Attributes = xcb_get_window_attributes_reply(
                Connection, xcb_get_window_attributes(Connection, Children[Index]), nullptr);
            const bool Managed = Attributes != nullptr &&
                                 Attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                                 Attributes->override_redirect == 0;
            free(Attributes);
            if (Managed)
                Result.append(Describe(Children[Index]));
        }
        free(Tree);
        return Result;
    }

    void AskToClose(xcb_window_t Window) const
    {
        xcb_client_message_event_t Event{};
        Event.response_type = XCB_CLIENT_MESSAGE;
        Event.format = 32;
        Event.window = Window;
        Event.type = Atom("WM_PROTOCOLS");
        Event.data.data32[0] = Atom("WM_DELETE_WINDOW");
        Event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(Connection, 0, Window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&Event));
        xcb_flush(Connection);
    }

    QImage Grab() const
    {
        xcb_get_image_reply_t *Reply = xcb_get_image_reply(
            Connection,
            xcb_get_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, Screen->root, 0, 0,
                          Screen->width_in_pixels, Screen->height_in_pixels, ~0u),
            nullptr);
        if (Reply == nullptr || Reply->depth != 24)
            return {};
        const QImage Image(xcb_get_image_data(Reply), Screen->width_in_pixels,
                           Screen->height_in_pixels, QImage::Format_RGB32);
        QImage Copy = Image.copy();
        free(Reply);
        return Copy;
    }
};

int Fail(const char *Message)
{
    fprintf(stderr, "designer_smoke: %s\n", Message);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() < 4)
        return Fail("usage: designer_smoke DESIGNER PLUGIN_ROOT FORM.ui [SCREENSHOT.png]");
    TX11 X;
    X.Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(X.Connection))
        return Fail("no X display");
    X.Screen = xcb_setup_roots_iterator(xcb_get_setup(X.Connection)).data;

    // A fresh home, so that no earlier settings of Designer's change what it shows.
    QTemporaryDir Home;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert("HOME", Home.path());
    Environment.insert("XDG_CONFIG_HOME", Home.path() + "/config");
    Environment.insert("XDG_RUNTIME_DIR", Home.path());
    Environment.insert("QT_PLUGIN_PATH", Args[2]);
    Environment.insert("QT_QPA_PLATFORM", "xcb");
    Environment.remove("QT_DEBUG_PLUGINS");
    QProcess Designer;
    Designer.setProcessEnvironment(Environment);
    Designer.start(Args[1], {Args[3]});
    if (!Designer.waitForStarted(10000))
        return Fail("Designer does not start");

    // Designer's main window: a normal window of the program's own class that belongs to no
    // other window (its dialogs do). Designer starts with its forms inside that window, and
    // with a fresh home nothing else of it is open; the window's title is no guide, as it
    // changes with Qt's versions ("Qt Designer", "Qt Widgets Designer").
    xcb_window_t Main = XCB_WINDOW_NONE;
    for (int Wait = 0; Wait < 300 && Main == XCB_WINDOW_NONE; ++Wait) {
        if (Designer.waitForFinished(100))
            break;
        for (const TX11::TWindow &Window : X.Windows())
            if (Window.Class == QLatin1String("Designer") && !Window.Transient && Window.Normal)
                Main = Window.Id;
    }
    QString Seen;
    for (const TX11::TWindow &Window : X.Windows())
        Seen += QStringLiteral(" [%1, class %2%3%4]")
                    .arg(Window.Title, Window.Class, Window.Transient ? ", transient" : "",
                         Window.Normal ? "" : ", not normal");
    fprintf(stderr, "designer_smoke: windows:%s\n", qPrintable(Seen));
    if (Main == XCB_WINDOW_NONE) {
        Designer.kill();
        Designer.waitForFinished();
        fprintf(stderr, "%s", Designer.readAllStandardError().constData());
        return Fail("Designer did not show its main window");
    }

    // Every gradient has a 20-pixel solid border in its Color1, the default pure blue, which
    // nothing else in Designer's windows is painted in. The form's area may show only part of
    // the form, but at least one border of 20 x 120 pixels; a form drawn without the package
    // shows none.
    const int Shown = 20 * 100;
    int Blue = 0;
    QImage Screen;
    for (int Wait = 0; Wait < 40 && Blue < Shown; ++Wait) {
        QThread::msleep(500);
        Screen = X.Grab();
        Blue = 0;
        for (int Y = 0; Y < Screen.height(); ++Y)
            for (int Xp = 0; Xp < Screen.width(); ++Xp)
                Blue += (Screen.pixel(Xp, Y) & 0xFFFFFF) == 0x0000FF;
    }
    if (Args.size() > 4)
        Screen.save(Args[4]);
    fprintf(stderr, "designer_smoke: %d pixels of the gradients' borders\n", Blue);

    X.AskToClose(Main);
    const bool Quit = Designer.waitForFinished(20000);
    if (!Quit)
        Designer.kill();
    Designer.waitForFinished();
    const QString Errors = QString::fromLocal8Bit(Designer.readAllStandardError());
    fprintf(stderr, "designer_smoke: Designer's messages:\n%s\n", qPrintable(Errors));
    xcb_disconnect(X.Connection);

    if (!Quit)
        return Fail("Designer did not quit when its main window was closed");
    if (Designer.exitStatus() != QProcess::NormalExit || Designer.exitCode() != 0)
        return Fail("Designer did not exit cleanly");
    if (Blue < Shown)
        return Fail("the gradients were not shown");
    for (const char *Word : {"Tarvik", "tarvik", "TGradient", "Orvel", "Gradient"})
        if (Errors.contains(QLatin1String(Word)))
            return Fail("Designer printed a message about the package");
    return 0;
}
