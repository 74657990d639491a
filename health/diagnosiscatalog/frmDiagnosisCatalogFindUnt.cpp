#include "health/diagnosiscatalog/frmDiagnosisCatalogFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The size of both criteria fields: a longer text would be cut without a word.
constexpr int kCriterioMax = 20;

} // namespace

TfrmDiagnosisCatalogFind::TfrmDiagnosisCatalogFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosisCatalogFind"));
    setCaption(QStringLiteral("Buscar Diagnósticos"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Diagnósticos  "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    SearchRows rows(sheet, grid);
    edDiagnostico = new TextEdit(sheet, QStringLiteral("edDiagnostico"));
    edDiagnostico->setCharCase(TEditCharCase::ecUpperCase);
    edDiagnostico->setMaxLength(kCriterioMax);
    rows.add("Código :", edDiagnostico);
    edNombreDiag = new TextEdit(sheet, QStringLiteral("edNombreDiag"));
    edNombreDiag->setCharCase(TEditCharCase::ecUpperCase);
    edNombreDiag->setMaxLength(kCriterioMax);
    rows.add("Nombre  :", edNombreDiag);
    edRegistros = new CalcEdit(sheet, QStringLiteral("edRegistros"));
    edRegistros->setDisplayFormat(QStringLiteral("0"));
    edRegistros->setValue(0);
    rows.add("Registros :", edRegistros);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    // The name is what is looked for most.
    setFocusCtl(edNombreDiag);
    resize(420, 190);
}

void TfrmDiagnosisCatalogFind::btBuscarClick()
{
    VerificarOnExits();
    Results().clear();
    AddResultParam(QStringLiteral("DIAGNOSTICO"), edDiagnostico->text().trimmed());
    AddResultParam(QStringLiteral("NOMBREDIAG"), edNombreDiag->text().trimmed());
    AddResultParam(QStringLiteral("REGISTROS"), QString::number(qint64(edRegistros->Value())));
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmDiagnosisCatalogFind);
