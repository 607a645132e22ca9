// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Gradients on paper: a sheet of four gradients printed through the print dialog, or saved as a
// PDF (and, built with Qt SVG, as an SVG). On a printer, a PDF or an SVG each band of a gradient
// is one filled shape, so the page is as sharp as the printer and any zoom of a viewer.
//   printing                 shows the sheet with its Print and Save PDF buttons
//   printing --pdf FILE.pdf  writes the sheet as a one-page PDF and quits
//   printing --svg FILE.svg  writes it as an SVG and quits (when built with Qt SVG)
#include "../shared/Screenshot.h"
#include <orvel/Gradient.h>
#include <orvel/GradientRenderer.h>

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#ifdef EXAMPLE_HAS_SVG
#include <QSvgGenerator>
#endif

namespace {

TGradient *AddGradient(QGridLayout *Grid, int Row, int Column, int ColumnSpan = 1)
{
    auto *Grad = new TGradient;
    Grad->setMinimumSize(120, 80);
    Grid->addWidget(Grad, Row, Column, 1, ColumnSpan);
    return Grad;
}

// The sheet: slanted stripes, a circle, a round rectangle and a banner of straight stripes.
QWidget *MakeSheet()
{
    auto *Sheet = new QWidget;
    auto *Grid = new QGridLayout(Sheet);

    TGradient *Slanted = AddGradient(Grid, 0, 0);
    Slanted->setColor1(QColor(200, 30, 0));
    Slanted->setColor2(QColor(0, 40, 160));
    Slanted->setAngle(30);

    TGradient *Circle = AddGradient(Grid, 0, 1);
    Circle->setShape(gsCircle);
    Circle->setStyle(gtRadial);
    Circle->setColor1(clNavy);
    Circle->setColor2(clAqua);

    TGradient *Tile = AddGradient(Grid, 0, 2);
    Tile->setShape(gsRoundRect);
    Tile->setStyle(gtRadial);
    Tile->setColor1(clGreen);
    Tile->setColor2(clWhite);
    Tile->setBorder1(6);

    TGradient *Banner = AddGradient(Grid, 1, 0, 3);
    Banner->setStyle(gtBiLinear);
    Banner->setColor1(clPurple);
    Banner->setColor2(clYellow);
    Banner->setAngle(90);
    Banner->setPortionFactor(255);
    return Sheet;
}

// Paints the sheet's gradients with Orvel::PaintGradient, each where it sits on the sheet, with
// its own settings: the painter needs no widget, so the same call serves a report or a page
// made in another thread. Any painter will do: a printer's, a PDF writer's, an SVG generator's.
void PaintGradients(QWidget &Sheet, QPainter &Painter)
{
    for (const TGradient *Grad : Sheet.findChildren<TGradient *>())
        Orvel::PaintGradient(Painter, Grad->geometry(), Grad->Settings());
}

// Draws the sheet as large as the page allows, centred.
void PaintSheet(QWidget &Sheet, QPainter &Painter, const QRectF &Page)
{
    const qreal Scale = std::min(Page.width() / Sheet.width(), Page.height() / Sheet.height());
    Painter.save();
    Painter.translate(Page.center() - QPointF(Sheet.width(), Sheet.height()) * Scale / 2);
    Painter.scale(Scale, Scale);
    PaintGradients(Sheet, Painter);
    Painter.restore();
}

bool SavePdf(QWidget &Sheet, const QString &Path)
{
    QPdfWriter Writer(Path);
    Writer.setTitle(QStringLiteral("Gradients"));
    Writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPainter Painter;
    if (!Painter.begin(&Writer))
        return false;
    PaintSheet(Sheet, Painter, QRectF(QPointF(), QSizeF(Writer.width(), Writer.height())));
    return Painter.end();
}

#ifdef EXAMPLE_HAS_SVG
bool SaveSvg(QWidget &Sheet, const QString &Path)
{
    QSvgGenerator Generator;
    Generator.setFileName(Path);
    Generator.setSize(Sheet.size());
    Generator.setViewBox(QRect(QPoint(), Sheet.size()));
    Generator.setTitle(QStringLiteral("Gradients"));
    QPainter Painter;
    if (!Painter.begin(&Generator))
        return false;
    PaintGradients(Sheet, Painter);
    return Painter.end();
}
#endif

void Print(QWidget &Sheet)
{
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog Dialog(&Printer, Sheet.window());
    if (Dialog.exec() != QDialog::Accepted)
        return;
    QPainter Painter;
    if (!Painter.begin(&Printer))
        return;
    PaintSheet(Sheet, Painter, Printer.pageLayout().paintRectPixels(Printer.resolution()));
}

// The file named after Option, empty when there is none.
QString OptionFile(const char *Option)
{
    const QStringList Args = QApplication::arguments();
    const qsizetype At = Args.indexOf(QLatin1String(Option));
    return At >= 0 && At + 1 < Args.size() ? Args.at(At + 1) : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Gradients on paper"));
    auto *Layout = new QVBoxLayout(&Window);
    QWidget *Sheet = MakeSheet();
    Layout->addWidget(Sheet, 1);
    auto *Buttons = new QHBoxLayout;
    auto *PrintButton = new QPushButton(QStringLiteral("Print..."));
    auto *PdfButton = new QPushButton(QStringLiteral("Save PDF..."));
    Buttons->addStretch();
    Buttons->addWidget(PrintButton);
    Buttons->addWidget(PdfButton);
    Layout->addLayout(Buttons);
    QObject::connect(PrintButton, &QPushButton::clicked, Sheet, [Sheet] { Print(*Sheet); });
    QObject::connect(PdfButton, &QPushButton::clicked, Sheet, [Sheet] {
        const QString Path = QFileDialog::getSaveFileName(Sheet->window(), QString(), QString(),
                                                          QStringLiteral("PDF (*.pdf)"));
        if (!Path.isEmpty() && !SavePdf(*Sheet, Path))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
    });
    Window.resize(480, 300);

    const QString Pdf = OptionFile("--pdf");
    const QString Svg = OptionFile("--svg");
    if (Pdf.isEmpty() && Svg.isEmpty())
        return Examples::ShowAndRun(App, Window);
    Window.show();
    QApplication::processEvents();
    if (!Pdf.isEmpty() && !SavePdf(*Sheet, Pdf)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(Pdf));
        return 1;
    }
#ifdef EXAMPLE_HAS_SVG
    if (!Svg.isEmpty() && !SaveSvg(*Sheet, Svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(Svg));
        return 1;
    }
#else
    if (!Svg.isEmpty()) {
        std::fprintf(stderr, "built without Qt SVG: no --svg\n");
        return 1;
    }
#endif
    return 0;
}
