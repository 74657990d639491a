#include "health/diagnosticresults/frmDiagnosticResultsHTraUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/diagnosticresults/DiagnosticChecks.h"
#include "health/diagnosticresults/PrintMenu.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const PrintBinding kHojaTrabajo{
    .code = QStringLiteral("DIAGNOSTICRESULTSHTRA"),
    .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbDatos"), .slot = QStringLiteral("dbDatos1")},
                 {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                 {.userName = QStringLiteral("Variables"), .dataset = QStringLiteral("tbDetalle"), .slot = QStringLiteral("dbDatos7")},
                 {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"), .slot = QStringLiteral("dbDatos3")}}};

// The date of an editor without its time; invalid when empty.
QDateTime dia(const DateEdit* AEdit)
{
    const QDateTime d = AEdit->Date();
    return d.isValid() && d.date() > naive::epochOfSerials() ? naive::dateTime(d.date()) : QDateTime();
}

} // namespace

TfrmDiagnosticResultsHTra::TfrmDiagnosticResultsHTra(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsHTra"));
    setCaption(QStringLiteral("Hoja de Trabajo"));
    auto* outer = new QVBoxLayout(this);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(560, 300);
    outer->addWidget(pnForma);
    auto* v = new QVBoxLayout(pnForma);
    auto* pages = new PageControl(pnForma, QStringLiteral("pcForma"));
    QWidget* page = pages->addSheet(QStringLiteral("tsForma"), QStringLiteral(" Hoja de Trabajo Laboratorio "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(page);
    int fila = 0;
    const auto label = [&](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), pnForma);
        l->setBuddy(buddy);
        grid->addWidget(l, fila, 0);
        grid->addWidget(buddy, fila, 1);
    };
    const auto nombre = [this](const char* name) {
        auto* l = new QLabel(pnForma);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    dbSedeId = new LookupComboBox(pnForma, QStringLiteral("dbSedeId"));
    dbSedeId->Properties().CharCase = TEditCharCase::ecUpperCase;
    label("Sede :", dbSedeId);
    lbSedeId = nombre("lbSedeId");
    grid->addWidget(lbSedeId, fila++, 2);
    edFechaIni = new DateEdit(pnForma, QStringLiteral("edFechaIni"));
    label("Fecha Inicial :", edFechaIni);
    ++fila;
    edFechaFin = new DateEdit(pnForma, QStringLiteral("edFechaFin"));
    label("Fecha Final :", edFechaFin);
    ++fila;
    edSiglaProd = new QLineEdit(pnForma);
    edSiglaProd->setObjectName(QStringLiteral("edSiglaProd"));
    connect(edSiglaProd, &QLineEdit::textEdited, edSiglaProd, [this](const QString& t) {
        const int at = edSiglaProd->cursorPosition();
        edSiglaProd->setText(t.toUpper());
        edSiglaProd->setCursorPosition(at);
    });
    label("Grupo Lab. :", edSiglaProd);
    ++fila;
    dbProductoId = new LookupComboBox(pnForma, QStringLiteral("dbProductoId"));
    dbProductoId->Properties().CharCase = TEditCharCase::ecUpperCase;
    label("&Procedimiento :", dbProductoId);
    lbNombreProd = nombre("lbNombreProd");
    grid->addWidget(lbNombreProd, fila++, 2);
    cbMuestra = new QCheckBox(QStringLiteral("Solo Registros de Pacientes con Muestra"), pnForma);
    cbMuestra->setObjectName(QStringLiteral("cbMuestra"));
    grid->addWidget(cbMuestra, fila++, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(fila, 1);

    auto* h = new QHBoxLayout;
    h->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("&Imprimir"), pnForma);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    pmImprimir = printMenu(this, {{"acImprimir", "Imprimir Informe", 0}, {"acPreliminar", "Presentación Preliminar", 1},
                                          {"acDiseno", "Modificar Diseño Informe", 2}}, [this](int tag) { Imprimir(tag); });
    acDiseno = pmImprimir->findChild<QAction*>(QStringLiteral("acDiseno"));
    pmImprimir->addSeparator();
    QAction* cerrar = pmImprimir->addAction(QStringLiteral("Cerrar"));
    cerrar->setObjectName(QStringLiteral("acCerrar"));
    connect(cerrar, &QAction::triggered, this, [this] { Close(); });
    btAceptar->setMenu(pmImprimir);
    // The button previews.
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([&] { Imprimir(1); }); });
    h->addWidget(btAceptar);
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    connect(btCerrar, &QPushButton::clicked, this, [this] { Close(); });
    h->addWidget(btCerrar);
    v->addLayout(h);
}

void TfrmDiagnosticResultsHTra::doCreateForm(StringList&)
{
    dmLocal = new TdmDiagnosticResults(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para la hoja de trabajo."));
    dmLocal->setConexion(*dm, true);
    dmPrint = new TdmPrint(this);
    dmPrint->setServerConn(dm->svrConn(), dm->getEmpresaId());
    lbSedeId->clear();
    lbNombreProd->clear();
    edFechaIni->setDate(naive::today());
    edFechaFin->setDate(naive::today());
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    bindCodeCheck(*dbSedeId, DiagnosticChecks::sede(QStringLiteral("dbSedeId"), QStringLiteral("lbSedeId")), env);
    bindCodeCheck(*dbProductoId,
                  DiagnosticChecks::procedimiento(QStringLiteral("dbProductoId"), QStringLiteral("lbNombreProd")), env);
    for (LookupComboBox* b : {dbSedeId, dbProductoId}) {
        const auto validate = b->OnValidate;
        QLabel* nombre = b == dbProductoId ? lbNombreProd : nullptr;
        b->OnValidate = [b, nombre, validate](QVariant& v, QString& t, bool& e) {
            b->setTag(0);
            if (nombre)
                nombre->clear();
            validate(v, t, e);
        };
    }
    // Without the design right the designer stays disabled.
    if (!dm->getPermiso(kDiagnosticResultsLibrary, QStringLiteral("DSG")))
        acDiseno->setEnabled(false);
    if (const int sede = dm->sessionInt(QStringLiteral("SedeId")); sede > 0) {
        dbSedeId->setTag(sede);
        dbSedeId->setText(dm->sessionText(QStringLiteral("CodigoSede")));
        lbSedeId->setText(dm->sessionText(QStringLiteral("NombreSede")));
    }
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarSede(dbSedeId);
    FFindHosp->BuscarProcedimiento(dbProductoId, 0);
    FFindHosp->setActive(true);
    setFocusCtl(edFechaIni);
    ShowLikeForm(pnForma);
}

void TfrmDiagnosticResultsHTra::CargarDatos()
{
    VerificarOnExits();
    // A site or procedure refused, or whose check failed, when its box was left is not
    // printed as "any": it is checked again first.
    recheckCodeBoxes(this);
    const QDateTime desde = dia(edFechaIni);
    const QDateTime hasta = dia(edFechaFin);
    if (!desde.isValid())
        RaiseException(edFechaIni, QStringLiteral("No se ha especificado la Fecha Inicial"));
    if (!hasta.isValid())
        RaiseException(edFechaFin, QStringLiteral("No se ha especificado la Fecha Final"));
    TClientDataSet* p = dmLocal->tbParams;
    p->EmptyDataSet();
    p->Append();
    p->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(desde);
    p->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(hasta);
    p->FieldByName(QStringLiteral("SedeId"))->SetAsInteger(dbSedeId->Tag());
    p->FieldByName(QStringLiteral("ProductoId"))->SetAsInteger(dbProductoId->Tag());
    p->FieldByName(QStringLiteral("SiglaProd"))->SetAsString(edSiglaProd->text().trimmed().toUpper());
    if (cbMuestra->isChecked())
        p->FieldByName(QStringLiteral("MuestraId"))->SetAsString(QStringLiteral("S"));
    p->Post();
    TClientDataSet* datos = dmLocal->tbDatos;
    TClientDataSet* variables = dmLocal->tbDetalle;
    datos->AfterScroll = nullptr;
    if (datos->Active())
        datos->SetIndexFieldNames(QString());
    if (variables->Active()) {
        variables->CancelRange();
        variables->SetIndexFieldNames(QString());
    }
    // A reply without one of them leaves nothing of the worksheet loaded before.
    variables->Close();
    dmLocal->tbEmpresa->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHojaTrabajoLab"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("Params"), p);
        // Without its rows the worksheet prints none, never those of the worksheet before.
        takeReplyTable(call.client(), datos, dmLocal->tbIngresoFld);
        call->getDataSet(variables, nullptr, QStringLiteral("Variables"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    if (datos->Active())
        datos->SetIndexFieldNames(QStringLiteral("SiglaProd;ProductoId;FechaEnt;IngresoId"));
    if (variables->Active()) {
        variables->SetIndexFieldNames(QStringLiteral("ProductoId"));
        // Each worksheet row shows the variables of its procedure.
        datos->AfterScroll = [variables](TClientDataSet& ds) {
            const QVariant producto = ds.FieldByName(QStringLiteral("ProductoId"))->Value();
            variables->SetRange({producto}, {producto});
        };
        if (datos->Active() && !datos->IsEmpty()) {
            datos->First();
            datos->AfterScroll(*datos);
        }
    }
    bindPrintBinding(*dmPrint, kHojaTrabajo, [this](const QString& n) { return dmLocal->dataset(n); });
}

void TfrmDiagnosticResultsHTra::Imprimir(int ATag)
{
    struct Focus {
        DateEdit* edit;
        ~Focus() { edit->setFocus(); }
    } focus{edFechaIni};
    if (ATag == 2 && !acDiseno->isEnabled())
        return;
    CargarDatos();
    // The report reads the rows without moving the cursor, so the range of one row
    // would cut the others' variables: the design links each row to its procedure's
    // variables instead. The range follows the cursor again as soon as it moves.
    if (dmLocal->tbDetalle->Active())
        dmLocal->tbDetalle->CancelRange();
    if (ATag == 0 && !dmPrint->frInforme->prepare())
        return;   // a worksheet that cannot be prepared is not printed
    RunPrintAction(*dmPrint, ATag, sessionDesignOptions(*this, kDiagnosticResultsLibrary));
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsHTra);
