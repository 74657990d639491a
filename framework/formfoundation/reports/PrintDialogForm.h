#pragma once
// The print dialog of the report forms: which design to print (among those the form
// offers), how many copies and on which printer. It hands back the result lines
// "Informe" (the design's code), "Copias" and "Impresora"; Cancel hands back nothing.
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ImageComboBox;
class QPushButton;
class SpinEdit;

struct PrintDesign {
    [[no_unique_address]] NamedOnly named{};
    QString code{};      // report code
    QString caption{};   // what the user sees
};

class PrintDialogForm : public TfrmBase {
    Q_OBJECT
public:
    PrintDialogForm(QList<PrintDesign> ADesigns, QObject* AOwner = nullptr);

    // The printers offered and the one chosen first; by default the system's.
    using PrinterSource = std::function<QStringList()>;
    using DefaultPrinter = std::function<QString()>;
    static void setPrinterSource(PrinterSource ASource, DefaultPrinter ADefault);

    QString selectedCode() const;
    int copies() const;
    QString printer() const;

    // Checks the choice, sets the result lines and closes with OK.
    void btAceptarClick();

    ImageComboBox* cbInforme = nullptr;
    SpinEdit* edCopias = nullptr;
    ImageComboBox* cbImpresora = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QList<PrintDesign> FDesigns;
};
