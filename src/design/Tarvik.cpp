// The design-time package: a Qt Designer plug-in that holds the gradient control, its editor,
// the Gradient Designer and the about box. Applications never load it; they link the control's
// library instead.

#include "DesignResources.h"
#include "DesignerPackage.h"
#include "GradReg.h"
#include "Palette_p.h"

class TTarvikPackage : public TDesignerPackage {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface" FILE
                          "Tarvik.json")

public:
    explicit TTarvikPackage(QObject *Parent = nullptr) : TDesignerPackage(StartPackage, Parent) {}

private:
    static void StartPackage()
    {
        InitDesignResources();
        Register();
    }
};

// The package carries its own copy of the graphics layer, hidden from the process that loads
// it, so the palette handles of the gradients on Designer's forms are counted only in here.
// Tests of whole Designer sessions read the count through this entry point.
extern "C" Q_DECL_EXPORT std::size_t TarvikLivePaletteCount()
{
    return Orvel::LivePaletteCount();
}

#include "Tarvik.moc"
