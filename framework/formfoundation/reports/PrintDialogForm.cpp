#include "framework/formfoundation/reports/PrintDialogForm.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

PrintDialogForm::PrinterSource& printerSource()
{
    static PrintDialogForm::PrinterSource source = [] { return QPrinterInfo::availablePrinterNames(); };
    return source;
}

PrintDialogForm::DefaultPrinter& defaultPrinter()
{
    static PrintDialogForm::DefaultPrinter chosen = [] { return QPrinterInfo::defaultPrinterName(); };
    return chosen;
}

} // namespace

void PrintDialogForm::setPrinterSource(PrinterSource ASource, DefaultPrinter ADefault)
{
    printerSource() = ASource ? std::move(ASource) : [] { return QPrinterInfo::availablePrinterNames(); };
    defaultPrinter() = ADefault ? std::move(ADefault) : [] { return QPrinterInfo::defaultPrinterName(); };
}

PrintDialogForm::PrintDialogForm(QList<PrintDesign> ADesigns, QObject* AOwner)
    : TfrmBase(AOwner), FDesigns(std::move(ADesigns))
{
    setObjectName(QStringLiteral("frmPrintDialog"));
    setFormClassName(QStringLiteral("PrintDialogForm"));
    setCaption(QStringLiteral("Imprimir"));
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cbInforme = new ImageComboBox(this, QStringLiteral("cbInforme"));
    for (const PrintDesign& d : FDesigns)
        cbInforme->Items().Add(d.caption.isEmpty() ? d.code : d.caption, d.code);
    if (!FDesigns.isEmpty())
        cbInforme->setItemIndex(0);
    form->addRow(QStringLiteral("Formato :"), cbInforme);
    edCopias = new SpinEdit(this, QStringLiteral("edCopias"));
    edCopias->setRange(1, 99);
    edCopias->setValueByCode(1);
    form->addRow(QStringLiteral("Copias :"), edCopias);
    cbImpresora = new ImageComboBox(this, QStringLiteral("cbImpresora"));
    const QStringList printers = printerSource()();
    for (const QString& p : printers)
        cbImpresora->Items().Add(p, p);
    const int chosen = printers.indexOf(defaultPrinter()());
    if (!printers.isEmpty())
        cbImpresora->setItemIndex(chosen >= 0 ? chosen : 0);
    form->addRow(QStringLiteral("Impresora :"), cbImpresora);
    v->addLayout(form);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

QString PrintDialogForm::selectedCode() const
{
    return cbInforme->editValue().toString();
}

int PrintDialogForm::copies() const
{
    return edCopias->Value();
}

QString PrintDialogForm::printer() const
{
    return cbImpresora->editValue().toString();
}

void PrintDialogForm::btAceptarClick()
{
    if (selectedCode().isEmpty())
        RaiseException(cbInforme, QStringLiteral("No se ha seleccionado el formato a imprimir"));
    if (printer().isEmpty())
        RaiseException(cbImpresora, QStringLiteral("No hay una impresora seleccionada"));
    Results().clear();
    AddResultParam(QStringLiteral("Informe"), selectedCode());
    AddResultParam(QStringLiteral("Copias"), copies());
    AddResultParam(QStringLiteral("Impresora"), printer());
    Close(mrOk);
}
