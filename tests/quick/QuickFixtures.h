// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "GradientFixtures.h"
#include "QuickGradient.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickWindow>
#include <QStringList>
#include <memory>

inline constexpr QRgb Backdrop = qRgb(1, 2, 3);

// The item under the widget's names for its writers, for Configure: each write goes to the
// item's own writer of that setting. Where the item sits is the scene's (TQuickScene::Add).
class TItemWriters {
public:
    explicit TItemWriters(TQuickGradient &Item) : Item(Item) {}

    void SetBounds(int, int, int Width, int Height) { Item.setSize(QSizeF(Width, Height)); }
    void SetShape(TGrdShapeType Value) { Item.setShape(static_cast<TQuickGradient::Shape>(Value)); }
    void SetColor1(TColor Value) { Item.SetColor1(Value); }
    void SetColor2(TColor Value) { Item.SetColor2(Value); }
    void SetBorder1(int Value) { Item.setBorder1(Value); }
    void SetBorder2(int Value) { Item.setBorder2(Value); }
    void SetPortionFactor(int Value) { Item.setPortionFactor(Value); }
    void SetRoundFactor(int Value) { Item.setRoundFactor(Value); }
    void SetStyle(TGradientType Value) { Item.setStyle(static_cast<TQuickGradient::Style>(Value)); }
    void SetAngle(int Value) { Item.setAngle(Value); }
    void SetPaletteLock(bool Value) { Item.setPaletteLock(Value); }
    void SetFillBackground(bool Value) { Item.setFillBackground(Value); }

private:
    TQuickGradient &Item;
};

// The item with the given settings, written as Configure writes the widget's.
inline void ConfigureItem(TQuickGradient &Item, const TGradientProps &P, int Width, int Height)
{
    TItemWriters Writers(Item);
    Configure(Writers, P, Width, Height);
}

// A shown window of Qt Quick's software renderer, on the backdrop colour, to hold items.
class TQuickScene {
public:
    explicit TQuickScene(QSize Size = {160, 120})
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Window = std::make_unique<QQuickWindow>();
        Window->setColor(QColor(Backdrop));
        Window->resize(Size);
        Window->show();
    }

    TQuickGradient *Add(QPoint Place)
    {
        auto *Item = new TQuickGradient(Window->contentItem());
        Item->setPosition(Place);
        return Item;
    }

    // What the window shows, in device pixels (the image's ratio reset to 1).
    QImage Grab()
    {
        QImage Shot = Window->grabWindow().convertToFormat(QImage::Format_RGB32);
        Shot.setDevicePixelRatio(1);
        return Shot;
    }

    [[nodiscard]] qreal Ratio() const { return Window->effectiveDevicePixelRatio(); }

    std::unique_ptr<QQuickWindow> Window;
};

// A QML engine that finds the module Orvel and keeps the warnings it reports. By default it finds
// the module's folder in the build tree, as the qml tool and an application with an import path
// do; Linked finds only what the application linked and registered.
class TQmlHost {
public:
    enum TRoute { Imported, Linked };

    explicit TQmlHost(TRoute Route = Imported)
    {
        if (Route == Imported)
            Engine.addImportPath(QStringLiteral(ORVEL_QML_BUILD_DIR));
        Engine.setOutputWarningsToStandardError(false);
        QObject::connect(&Engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &List) {
            for (const QQmlError &Error : List)
                Warnings << Error.toString();
        });
    }

    // The object a component of this text makes, or nullptr with the component's errors in
    // Errors.
    std::unique_ptr<QObject> Create(const QByteArray &Text)
    {
        QQmlComponent Component(&Engine);
        Component.setData(Text, QUrl(QStringLiteral("file:///inline.qml")));
        std::unique_ptr<QObject> Object(Component.create());
        Errors.clear();
        for (const QQmlError &Error : Component.errors())
            Errors << Error.toString();
        return Object;
    }

    QQmlEngine Engine;
    QStringList Warnings;
    QStringList Errors;
};
