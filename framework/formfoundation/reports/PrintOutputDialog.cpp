#include "framework/formfoundation/reports/PrintOutputDialog.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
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
    const auto item = [this](const char* name, const QString& caption, const char* image, int tag) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(name), caption, QLatin1String(image), tag);
        a->setExecuteHandler([this, tag](Action&) { runOutput(tag); });
        a->setUpdateHandler([](Action& self) { self.setEnabled(self.hasExecuteHandler()); });
        return a;
    };
    acImprimir = item("acImprimir", QStringLiteral("Imprimir"), "print", 0);
    acImprimirDoc = item("acImprimirDoc", APrintItem, "print", 0);
    acPreliminar = item("acPreliminar", QStringLiteral("Presentación Preliminar"), "preview", 1);
    acDiseno = item("acDiseno", QStringLiteral("Modificar Diseño"), "design", 2);
    mnImprimir = new QMenu(this);
    mnImprimir->setObjectName(QStringLiteral("mnImprimir"));
    mnImprimir->addAction(acImprimirDoc);
    mnImprimir->addAction(acPreliminar);
    mnImprimir->addSeparator();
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
    TdmBase* dm = dmData();
    if (!dm || !dm->getPermiso(AProgram, QStringLiteral("DSG")))
        acDiseno->setExecuteHandler(nullptr);
    acManager->updateNow();
}

void PrintOutputDialog::runOutput(int ATag)
{
    if (ATag != 0) {
        imprimir(ATag);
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
