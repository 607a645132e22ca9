// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Frames of Qt Quick's software renderer showing one TGradient item, printed as ratios to the
// same frames showing a solid Rectangle of the same size, measured in the same run. A cold
// frame follows a change of a colour (the gradient paints its picture again); a warm frame
// follows nothing. Frames are rendered into an image made before the timing starts.

#include "RatioTable.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

void qml_register_types_Orvel();

namespace {

const std::string SolidRectangle = "solid-rectangle";
const std::vector<QSize> Sizes = {{535, 374}, {1920, 1080}};

// The shapes and styles, each with 256 bands of white to black (or to blue: toggling changes
// every band but the first).
struct TLook {
    const char *Name;
    const char *Settings;
};
const TLook Looks[] = {
    {"stripes-0", "angle: 0"},
    {"slanted-30", "angle: 30"},
    {"bilinear-30", "style: TGradient.BiLinear; angle: 30"},
    {"rectangle", "style: TGradient.Radial"},
    {"roundrect", "shape: TGradient.RoundRect"},
    {"circle", "shape: TGradient.Circle"},
    {"ellipse", "shape: TGradient.Ellipse"},
};

// A window that renders a frame when asked, into an image of its own.
class TScene {
public:
    explicit TScene(QSize Size) : FWindow(std::make_unique<QQuickWindow>(&FControl))
    {
        FWindow->resize(Size);
        FWindow->contentItem()->setSize(Size);
        FWindow->setColor(Qt::gray);
        FControl.initialize();
        FTarget = QImage(Size, QImage::Format_ARGB32_Premultiplied);
        FTarget.fill(Qt::gray);
        FWindow->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&FTarget));
    }

    QQuickItem *Add(const QByteArray &Text)
    {
        QQmlComponent Component(&FEngine);
        Component.setData(Text, QUrl());
        auto *Item = qobject_cast<QQuickItem *>(Component.create());
        if (Item == nullptr)
            qFatal("%s", qPrintable(Component.errorString()));
        Item->setParent(FWindow.get());
        Item->setParentItem(FWindow->contentItem());
        Item->setSize(FWindow->size());
        return Item;
    }

    void Frame()
    {
        FControl.polishItems();
        FControl.beginFrame();
        FControl.sync();
        FControl.render();
        FControl.endFrame();
    }

private:
    QQmlEngine FEngine;
    QQuickRenderControl FControl;
    std::unique_ptr<QQuickWindow> FWindow;
    QImage FTarget;
};

std::string Column(QSize Size, bool Cold)
{
    return (Cold ? "cold-" : "warm-") + std::to_string(Size.width()) + "x" +
           std::to_string(Size.height());
}

// One frame after each change of Property between two colours (cold), or with nothing
// changed (warm).
void Frames(benchmark::State &State, QSize Size, const QByteArray &Text, const char *Property,
            bool Cold)
{
    TScene Scene(Size);
    QQuickItem *Item = Scene.Add(Text);
    Scene.Frame();
    Scene.Frame();
    const QColor Colours[] = {Qt::black, Qt::blue};
    int Flip = 0;
    for (auto _ : State) {
        if (Cold)
            Item->setProperty(Property, Colours[Flip ^= 1]);
        Scene.Frame();
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication App(argc, argv);
    qml_register_types_Orvel();
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    std::vector<std::string> Rows;
    std::vector<std::string> Columns;
    for (const QSize Size : Sizes)
        for (const bool Cold : {true, false})
            Columns.push_back(Column(Size, Cold));
    const auto Register = [&](const std::string &Row, const QByteArray &Text,
                              const char *Property) {
        if (Row != SolidRectangle)
            Rows.push_back(Row);
        for (const QSize Size : Sizes)
            for (const bool Cold : {true, false})
                benchmark::RegisterBenchmark(
                    (Row + "/" + Column(Size, Cold)).c_str(),
                    [=](benchmark::State &State) { Frames(State, Size, Text, Property, Cold); })
                    ->Unit(benchmark::kMicrosecond)
                    ->UseRealTime();
    };
    Register(SolidRectangle, "import QtQuick\nRectangle { color: 'black' }", "color");
    for (const TLook &Look : Looks)
        Register(Look.Name,
                 QByteArray("import Orvel\nTGradient { color1: 'white'; color2: 'black'; "
                            "portionFactor: 255; ") +
                     Look.Settings + " }",
                 "color2");

    TRatioTable Table(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&Table);
    benchmark::Shutdown();
    Table.Print(Rows, Columns, SolidRectangle);
    return 0;
}
