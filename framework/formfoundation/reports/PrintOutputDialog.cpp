#include "framework/formfoundation/reports/PrintOutputDialog.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportPdfFiles.h"
#include "framework/reportprinting/PrintActions.h"
#include "framework/reportprinting/PrintBinding.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

PrintOutputDialog::PrintOutputDialog(const QString& APageCaption, const QString& APrintItem, QObject* AOwner)
    : TfrmBase(AOwner)
{
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcImprimir"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsImprimir"), APageCaption);
    v->addWidget(pages, 1);
    FHeader = new QGridLayout(sheet);
    FHeader->setColumnStretch(1, 1);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    mnImprimir = new QMenu(this);
    mnImprimir->setObjectName(QStringLiteral("mnImprimir"));
    acImprimir = addItem("acImprimir", QStringLiteral("Imprimir"), "print", 0, nullptr);
    acImprimirDoc = addItem("acImprimirDoc", APrintItem, "print", 0, nullptr);
    acPreliminar = addItem("acPreliminar", QStringLiteral("Presentación Preliminar"), "preview", 1, nullptr);
    mnImprimir->addAction(acImprimirDoc);
    mnImprimir->addAction(acPreliminar);
    FSeparator = mnImprimir->addSeparator();
    acDiseno = addItem("acDiseno", QStringLiteral("Modificar Diseño"), "design", 2, nullptr);
    mnImprimir->addAction(acDiseno);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btImprimir = new QToolButton(this);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btImprimir->setDefaultAction(acImprimir);
    btImprimir->setMenu(mnImprimir);
    btImprimir->setPopupMode(QToolButton::MenuButtonPopup);
    btImprimir->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buttons->addWidget(btImprimir);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
    buttons->addWidget(btCancelar);
    v->addLayout(buttons);
    resize(480, 240);
}

PrintOutputDialog::~PrintOutputDialog() = default;

Action* PrintOutputDialog::addItem(const char* AName, const QString& ACaption, const char* AImage, int ATag,
                                   QAction* ABefore)
{
    Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(AName), ACaption, QLatin1String(AImage), ATag);
    a->setExecuteHandler([this, ATag](Action&) { runOutput(ATag); });
    a->setUpdateHandler([](Action& self) { self.setEnabled(self.hasExecuteHandler()); });
    if (ABefore)
        mnImprimir->insertAction(ABefore, a);
    return a;
}

Action* PrintOutputDialog::addMailItem(const QString& ACaption)
{
    if (!acCorreo)
        acCorreo = addItem("acCorreo", ACaption, "mail", 3, acArchivosPdf ? acArchivosPdf : FSeparator);
    return acCorreo;
}

Action* PrintOutputDialog::addPdfFilesItem(const QString& ACaption)
{
    if (!acArchivosPdf)
        acArchivosPdf = addItem("acArchivosPdf", ACaption, "pdf", 5, FSeparator);
    return acArchivosPdf;
}

Action* PrintOutputDialog::addDataViewItem(const QString& ACaption)
{
    if (!acVistaDatos)
        acVistaDatos = addItem("acVistaDatos", ACaption, "table", 3, acArchivosPdf ? acArchivosPdf : FSeparator);
    return acVistaDatos;
}

Action* PrintOutputDialog::addMenuItem(const char* AName, const QString& ACaption, const char* AImage,
                                       std::function<void()> ARun)
{
    Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(AName), ACaption, QLatin1String(AImage));
    a->setExecuteHandler([run = std::move(ARun)](Action&) { run(); });
    mnImprimir->insertAction(FSeparator, a);
    return a;
}

namespace {

// Whether the session grants the design of the program's reports.
bool holdsDesignRight(TdmBase* ASession, const QString& AProgram)
{
    return ASession && ASession->getPermiso(AProgram, QStringLiteral("DSG"));
}

} // namespace

PrintActionOptions designOptions(const Action& ADesign)
{
    PrintActionOptions options;
    options.canDesign = [design = &ADesign] { return design->hasExecuteHandler(); };
    return options;
}

PrintActionOptions sessionDesignOptions(TfrmBase& AForm, std::function<QString(TdmBase&)> AProgram)
{
    PrintActionOptions options;
    options.canDesign = [form = QPointer<TfrmBase>(&AForm), program = std::move(AProgram)] {
        TdmBase* session = form ? form->dmData() : nullptr;
        return session && holdsDesignRight(session, program(*session));
    };
    return options;
}

PrintActionOptions sessionDesignOptions(TfrmBase& AForm, const QString& AProgram)
{
    return sessionDesignOptions(AForm, [AProgram](TdmBase&) { return AProgram; });
}

void PrintOutputDialog::runReportOutput(TdmPrint& AReport, int ATag)
{
    RunPrintAction(AReport, ATag, designOptions(*acDiseno));
}

void PrintOutputDialog::runBindingOutput(TdmPrint& AReport, const PrintBinding& ABinding,
                                         const std::function<TClientDataSet*(const QString& name)>& ADatasetOf,
                                         int ATag)
{
    runPrintBinding(AReport, ABinding, ADatasetOf, ATag, designOptions(*acDiseno));
}

void PrintOutputDialog::mailReport(report::Report& AReport, TTCPClient& AConn, const MailRecipient& ATo)
{
    PerRecipientMailer(AConn).send(AReport, ATo);
}

QStringList PrintOutputDialog::writePdfPerRow(report::Report& AReport, TClientDataSet& ARows, const QString& AFolder,
                                              const std::function<QString()>& ALoadRow)
{
    return ReportPdfFiles::writeEach(AReport, ARows, AFolder, ALoadRow);
}

Label* PrintOutputDialog::addHeader(const QString& ACaption, const QString& AObjectName)
{
    QWidget* sheet = FHeader->parentWidget();
    auto* caption = new QLabel(ACaption, sheet);
    auto* value = new Label(QString(), sheet, AObjectName);
    FHeader->addWidget(caption, FRows, 0);
    FHeader->addWidget(value, FRows, 1);
    FHeader->setRowStretch(FRows, 0);
    FHeader->setRowStretch(++FRows, 1);
    return value;
}

void PrintOutputDialog::addRow(const QString& ACaption, QWidget* AControl)
{
    QWidget* sheet = FHeader->parentWidget();
    auto* caption = new QLabel(ACaption, sheet);
    AControl->setParent(sheet);
    caption->setBuddy(AControl);
    FHeader->addWidget(caption, FRows, 0);
    FHeader->addWidget(AControl, FRows, 1);
    FHeader->setRowStretch(FRows, 0);
    FHeader->setRowStretch(++FRows, 1);
}

CheckBox* PrintOutputDialog::addFormatCheck(const QString& ACaption)
{
    QWidget* sheet = FHeader->parentWidget();
    auto* caption = new QLabel(QStringLiteral("Formato :"), sheet);
    cbIndMatrix = new CheckBox(ACaption, sheet, QStringLiteral("cbIndMatrix"));
    caption->setBuddy(cbIndMatrix);
    FHeader->addWidget(caption, FRows, 0);
    FHeader->addWidget(cbIndMatrix, FRows, 1);
    FHeader->setRowStretch(FRows, 0);
    FHeader->setRowStretch(++FRows, 1);
    return cbIndMatrix;
}

void PrintOutputDialog::checkDesignRight(const QString& AProgram)
{
    if (!holdsDesignRight(dmData(), AProgram))
        acDiseno->setExecuteHandler(nullptr);
    acManager->updateNow();
}

void PrintOutputDialog::runOutput(int ATag)
{
    // A code refused (or typed and not yet checked) in a box of the dialog is checked
    // again first: a refusal keeps the dialog open on that box, instead of printing as
    // if the box were empty.
    recheckCodeBoxes(this);
    if (ATag != 0) {
        imprimir(ATag);
        // The files written or the mail handed over end the dialog's work; a failure
        // (raised above) keeps it open.
        if (ATag == 5 || (ATag == 3 && closeAfterMail))
            Close(mrOk);
        return;
    }
    // A print closes the dialog whatever came of it; a failure is still told.
    try {
        imprimir(ATag);
    } catch (...) {
        Close(mrOk);
        throw;
    }
    Close(mrOk);
}
