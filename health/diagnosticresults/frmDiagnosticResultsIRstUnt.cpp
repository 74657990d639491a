#include "health/diagnosticresults/frmDiagnosticResultsIRstUnt.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PerRecipientMailer.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/diagnosticresults/DiagnosticRows.h"
#include "health/diagnosticresults/PrintMenu.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const PrintBinding kResultado{
    .code = QStringLiteral("CLINICALRECORDFORMSAD"),
    .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso"), .slot = QStringLiteral("dbDatos1")},
                 {.userName = QStringLiteral("Variables"), .dataset = QStringLiteral("tbDetalle"), .slot = QStringLiteral("dbDatos7")},
                 {.userName = QStringLiteral("Resultado"), .dataset = QStringLiteral("tbNovedad"), .slot = QStringLiteral("dbDatos2")},
                 {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")}}};


// Orders a dataset by the fields it has of the list.
void ordenar(TClientDataSet* ds, const QStringList& AFields)
{
    if (!ds->Active())
        return;
    QStringList usados;
    for (const QString& f : AFields)
        if (ds->FindField(f))
            usados << f;
    ds->SetIndexFieldNames(usados.join(QLatin1Char(';')));
}

} // namespace

TfrmDiagnosticResultsIRst::TfrmDiagnosticResultsIRst(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsIRst"));
    setCaption(QStringLiteral("Imprimir Ayuda Diagnóstica"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    const auto fila = [&](int row, const char* caption, QLabel*& label, const char* name) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        grid->addWidget(label, row, 1);
    };
    fila(0, "Ingreso :", lbIngreso, "lbIngreso");
    fila(1, "Paciente :", lbPaciente, "lbPaciente");
    fila(2, "Servicio :", lbServicio, "lbServicio");
    grid->setColumnStretch(1, 1);
    cbIndTodo = new QCheckBox(QStringLiteral("Imprimir resultados de todas los servicios de la Atención"), this);
    cbIndTodo->setObjectName(QStringLiteral("cbIndTodo"));
    v->addWidget(cbIndTodo);
    pbDescarga = new QProgressBar(this);
    pbDescarga->setObjectName(QStringLiteral("pbDescarga"));
    pbDescarga->setVisible(false);
    v->addWidget(pbDescarga);
    v->addStretch(1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    btImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    pmImprimir = printMenu(this, {{"acImprimir", "Imprimir", 0},
                                          {"acPreliminar", "Presentación Preliminar", 1},
                                          {"acCorreo", "Enviar por Correo Electrónico", 3},
                                          {"acDiseno", "Modificar Diseño", 2}}, [this](int tag) { Imprimir(tag); });
    btImprimir->setMenu(pmImprimir);
    connect(btImprimir, &QPushButton::clicked, this, [this] {
        guarded([&] {
            if (FIngresos)
                Descargar();
            else
                Imprimir(0);
        });
    });
    h->addWidget(btImprimir);
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    connect(btCerrar, &QPushButton::clicked, this, [this] { Close(); });
    h->addWidget(btCerrar);
    v->addLayout(h);
    resize(520, 220);
}

void TfrmDiagnosticResultsIRst::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmDiagnosticResults(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir resultados."));
    dmLocal->setConexion(*dm);
    dmPrint = new TdmPrint(this);
    dmPrint->setServerConn(dm->svrConn(), dm->getEmpresaId());
    FIngresoId = DiagnosticRows::paramId(AParams, QStringLiteral("IngresoId"));
    FNovedadId = DiagnosticRows::paramId(AParams, QStringLiteral("NovedadId"));
    if (auto* ingreso = getClientDataSet(AParams, QStringLiteral("Ingreso")); ingreso && ingreso->Active() &&
                                                                                   !ingreso->IsEmpty()) {
        lbIngreso->setText(FormHelpers::fieldText(ingreso, QStringLiteral("IngresoId")) + QStringLiteral(" del ") +
                           FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                                          ingreso->FieldByName(QStringLiteral("FechaIng"))->AsDateTime()));
        lbPaciente->setText(FormHelpers::fieldText(ingreso, QStringLiteral("NumeroNit")) + QStringLiteral(" - ") +
                            FormHelpers::fieldText(ingreso, QStringLiteral("NombreBen")));
        lbServicio->setText(FormHelpers::fieldText(ingreso, QStringLiteral("NombreProd")));
    }
    cbIndTodo->setChecked(ReadFromRegister(QStringLiteral("cbIndTodo"), QStringLiteral("Checked")) == QLatin1String("S"));
    FIngresos = getClientDataSet(AParams, QStringLiteral("Ingresos"));
    if (FIngresos) {
        const int n = FIngresos->Active() ? FIngresos->RecordCount() : 0;
        lbIngreso->setText(QStringLiteral("%1 Ingreso(s)").arg(n));
        lbPaciente->setText(QStringLiteral("%1 Paciente(s)").arg(n));
        lbServicio->setText(AParams.values(QStringLiteral("Registros")) + QStringLiteral(" Examen(es)"));
        cbIndTodo->setChecked(true);
        cbIndTodo->setVisible(false);
        setCaption(QStringLiteral("Descargar Resultados"));
        btImprimir->setText(QStringLiteral("Descargar"));
        btImprimir->setMenu(nullptr);
    }
    dmPrint->CargarInforme(kResultado.code);
}

void TfrmDiagnosticResultsIRst::CargarDatos(qint64 AIngresoId)
{
    dmLocal->tbDetalle->SetIndexFieldNames(QString());
    // A reply without one of them leaves nothing of the admission loaded before: no
    // admission is printed with another patient's results.
    dmLocal->tbDetalle->Close();
    dmLocal->tbIngreso->Close();
    dmLocal->tbNovedad->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getLaboratorioImpr"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(AIngresoId));
        if (!cbIndTodo->isChecked())
            call->AddParam(QStringLiteral("NovedadId"), int64_t(FNovedadId));
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Variables"), true);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), false);
        call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("Resultado"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    ordenar(dmLocal->tbNovedad, {QStringLiteral("CodigoSec"), QStringLiteral("PersonalId"), QStringLiteral("NovedadId")});
    ordenar(dmLocal->tbDetalle, {QStringLiteral("NovedadId"), QStringLiteral("GrupoVar"), QStringLiteral("OrdenId"),
                                 QStringLiteral("VariableId")});
    bindPrintBinding(*dmPrint, kResultado, [this](const QString& n) { return dmLocal->dataset(n); });
}

void TfrmDiagnosticResultsIRst::guardarOpcion()
{
    SaveToRegister(QStringLiteral("cbIndTodo"), QStringLiteral("Checked"), cbIndTodo->isChecked() ? QStringLiteral("S")
                                                                                                   : QStringLiteral("N"));
}

void TfrmDiagnosticResultsIRst::prepararInforme()
{
    if (!dmPrint->frInforme->prepare())
        throw AppError(dmPrint->frInforme->errors().join(QLatin1Char('\n')));
}

void TfrmDiagnosticResultsIRst::Imprimir(int ATag)
{
    CargarDatos(FIngresoId);
    if (ATag == 3) {
        EnviarCorreo();
        guardarOpcion();
        Close(mrOk);
        return;
    }
    // The designer changes what every workstation prints: it needs the design right.
    PrintActionOptions options = sessionDesignOptions(*this, kDiagnosticResultsLibrary);
    options.printAtOnce = ATag == 0;
    const bool done = RunPrintAction(*dmPrint, ATag, options);
    guardarOpcion();
    if (done && ATag == 0)
        Close(mrOk);
}

void TfrmDiagnosticResultsIRst::EnviarCorreo()
{
    PerRecipientMailer(*dmLocal->svrCont)
        .send(*dmPrint->frInforme,
              {.idParam = QStringLiteral("HistoriaId"),
               .id = FormHelpers::fieldLargeInt(dmLocal->tbIngreso, QStringLiteral("HistoriaId")),
               .plantilla = QStringLiteral("INFR_LAB"),
               .asunto = QStringLiteral("Resultados de Laboratorio"),
               .documento = dmLocal->tbIngreso});
}

void TfrmDiagnosticResultsIRst::Descargar()
{
    const int total = FIngresos && FIngresos->Active() ? FIngresos->RecordCount() : 0;
    if (MessageService::instance().messageDlg(
            QStringLiteral("Confirma descargar los %1 resultados de Ayudas Diagnósticas?").arg(total), mtWarning,
            mbYes | mbNo, mbNo) != mrYes)
        return;
    pbDescarga->setMaximum(total);
    pbDescarga->setValue(0);
    pbDescarga->setVisible(true);
    setEnabled(false);
    struct Restore {
        TfrmDiagnosticResultsIRst* form;
        ~Restore()
        {
            form->pbDescarga->setVisible(false);
            form->setEnabled(true);
        }
    };
    const QString carpeta = ProgramFolder::subFolder(QStringLiteral("Descargas")) + QStringLiteral("Resultados/");
    {
        Restore restore{this};
        // Lab results: the folder is the user's alone (0700), as each PDF in it (0600).
        PrivateFile::makeFolder(carpeta);
        for (FIngresos->First(); !FIngresos->Eof(); FIngresos->Next()) {
            const qint64 id = FormHelpers::fieldLargeInt(FIngresos, QStringLiteral("IngresoId"));
            CargarDatos(id);
            TClientDataSet* ingreso = dmLocal->tbIngreso;
            // The file is named after the admission row: without it, it would be nobody's.
            if (!ingreso->Active() || ingreso->IsEmpty())
                throw AppError(QStringLiteral("No se encontró el ingreso %1 para descargar su resultado").arg(id));
            prepararInforme();
            // The parts of the name are made plain names: the file stays in the folder.
            const QString nombre =
                SafePath::plainName(FormHelpers::fieldText(ingreso, QStringLiteral("NumeroNit"))) + QLatin1Char('_') +
                SafePath::plainName(FormHelpers::fieldText(ingreso, QStringLiteral("IngresoId"))) + QLatin1Char('_') +
                FormatDateTime(QStringLiteral("yyyymmdd"), ingreso->FieldByName(QStringLiteral("FechaEnt"))->AsDateTime()) +
                QStringLiteral(".pdf");
            dmPrint->frInforme->exportPdf(carpeta + nombre);
            pbDescarga->setValue(pbDescarga->value() + 1);
        }
    }
    DesktopService::instance().openFolder(carpeta);
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsIRst);
