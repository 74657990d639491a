#include "health/diagnosticresults/frmDiagnosticResultsILabUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/diagnosticresults/DiagnosticRows.h"
#include "health/diagnosticresults/LabelRows.h"
#include "health/diagnosticresults/PrintMenu.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const PrintBinding kEtiquetas{.code = QStringLiteral("DIAGNOSTICRESULTSBARR"),
                              .datasets = {{.userName = QStringLiteral("Servicio"), .dataset = QStringLiteral("tbMuestra")},
                                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")}}};


} // namespace

TfrmDiagnosticResultsILab::TfrmDiagnosticResultsILab(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsILab"));
    setCaption(QStringLiteral("Imprimir Etiquetas Laboratorio"));
    auto* v = new QVBoxLayout(this);
    lbPaciente = new QLabel(this);
    lbPaciente->setObjectName(QStringLiteral("lbPaciente"));
    v->addWidget(lbPaciente);
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    tvDatos->addColumn(QStringLiteral("tvDatosSelected"), QStringLiteral("Selected"), QString());
    tvDatos->addColumn(QStringLiteral("tvDatosCodigoProd"), QStringLiteral("CodigoProd"), QStringLiteral("Examen"));
    tvDatos->addColumn(QStringLiteral("tvDatosNombreProd"), QStringLiteral("NombreProd"), QStringLiteral("Nombre del Examen"));
    GridColumn* sel = tvDatos->columnByName(QStringLiteral("tvDatosSelected"));
    sel->Kind = GridCellKind::Check;
    sel->Options.Editing = true;
    sel->setWidth(28);
    for (const char* c : {"tvDatosCodigoProd", "tvDatosNombreProd"})
        tvDatos->columnByName(QLatin1String(c))->Options.Editing = false;
    v->addWidget(tvDatos, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    btImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    pmImprimir = printMenu(this, {{"acImprimir", "Imprimir", 0}, {"acPreliminar", "Presentación Preliminar", 1},
                                          {"acDiseno", "Modificar Diseño", 2}}, [this](int tag) { Imprimir(tag); });
    btImprimir->setMenu(pmImprimir);
    connect(btImprimir, &QPushButton::clicked, this, [this] { guarded([&] { Imprimir(0); }); });
    h->addWidget(btImprimir);
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    connect(btCerrar, &QPushButton::clicked, this, [this] { Close(); });
    h->addWidget(btCerrar);
    v->addLayout(h);
    resize(520, 360);
}

TfrmDiagnosticResultsILab::~TfrmDiagnosticResultsILab()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmDiagnosticResultsILab::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    // Only the check is edited in the grid.
    tvDatos->columnByName(QStringLiteral("tvDatosSelected"))->Options.Editing = true;
    dmLocal = new TdmDiagnosticResults(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir etiquetas."));
    dmLocal->setConexion(*dm);
    dmPrint = new TdmPrint(this);
    dmPrint->setServerConn(dm->svrConn(), dm->getEmpresaId());
    TClientDataSet* p = dmLocal->tbParams;
    p->EmptyDataSet();
    p->Append();
    p->FieldByName(QStringLiteral("IngresoId"))->SetAsLargeInt(DiagnosticRows::paramId(AParams, QStringLiteral("IngresoId")));
    p->FieldByName(QStringLiteral("MuestraId"))->SetAsString(QString::number(DiagnosticRows::paramId(AParams, QStringLiteral("MuestraId"))));
    p->Post();
    // Every request is loaded checked, with its age texts.
    TClientDataSet* novedad = dmLocal->tbNovedad;
    novedad->BeforePost = [](TClientDataSet& ds) { DiagnosticRows::listRow(ds); };
    {
        struct Detach {
            TClientDataSet* ds;
            ~Detach() { ds->BeforePost = nullptr; }
        } detach{novedad};
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAyudasDiagnosticas"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Params"), p);
        call->getDataSet(novedad, dmLocal->tbIngresoFld, QStringLiteral("result"), true, true);
    }
    dmPrint->CargarInforme(kEtiquetas.code);
    // A label printer shared from this workstation is used by its local name.
    if (dmPrint->frInforme && !dmPrint->frInforme->printerName().isEmpty())
        dmPrint->frInforme->setPrinterName(TdmDiagnosticResults::getImpresasoraRed(dmPrint->frInforme->printerName()));
    if (novedad->Active() && !novedad->IsEmpty()) {
        novedad->First();
        lbPaciente->setText(FormHelpers::fieldText(novedad, QStringLiteral("NumeroNit")) + QStringLiteral(" - ") +
                            FormHelpers::fieldText(novedad, QStringLiteral("NombreBen")));
    }
    dsDatos->SetDataSet(novedad);
    tvDatos->setDataSource(dsDatos);
}

void TfrmDiagnosticResultsILab::GenerarEtiquetas()
{
    TClientDataSet* novedad = dmLocal->tbNovedad;
    TClientDataSet* etiquetas = dmLocal->tbMuestra;
    if (novedad->State() != dsBrowse && novedad->Active())
        novedad->Post();
    QList<LabelRows::Request> pedidos;
    if (novedad->Active()) {
        const int at = novedad->RecNo();
        for (novedad->First(); !novedad->Eof(); novedad->Next()) {
            if (FormHelpers::fieldText(novedad, QStringLiteral("Selected")) != QLatin1String("S"))
                continue;
            LabelRows::Request r;
            r.codigoSec = FormHelpers::fieldText(novedad, QStringLiteral("CodigoSec"));
            r.novedadId = FormHelpers::fieldLargeInt(novedad, QStringLiteral("NovedadId"));
            r.itemId = FormHelpers::fieldLargeInt(novedad, QStringLiteral("ItemId"));
            r.muestraInd = FormHelpers::fieldText(novedad, QStringLiteral("MuestraInd"));
            r.codigoProd = FormHelpers::fieldText(novedad, QStringLiteral("CodigoProd"));
            r.prefijoBar = FormHelpers::fieldText(novedad, QStringLiteral("PrefijoBar"));
            r.etiquetas = FormHelpers::fieldInt(novedad, QStringLiteral("Etiquetas"));
            r.muestraId = FormHelpers::fieldText(novedad, QStringLiteral("MuestraId"));
            r.row = novedad->RecNo();
            pedidos << r;
        }
        if (at > 0)
            novedad->SetRecNo(at);
    }
    const QList<LabelRows::Label> labels = LabelRows::build(pedidos);
    // The label rows have every field of a request, the exam's codes widened to 40.
    etiquetas->Close();
    etiquetas->FieldDefs().Clear();
    if (novedad->Active()) {
        for (int i = 0; i < novedad->FieldCount(); ++i) {
            TField* f = novedad->Fields(i);
            const bool codigo = f->FieldName().compare(QLatin1String("CodigoProd"), Qt::CaseInsensitive) == 0;
            etiquetas->FieldDefs().Add(f->FieldName(), codigo ? ftString : f->DataType(), codigo ? 40 : f->Size());
        }
    }
    if (!etiquetas->FieldDefs().Find(QStringLiteral("CodigoBar")))
        etiquetas->FieldDefs().Add(QStringLiteral("CodigoBar"), ftString, 20);
    etiquetas->CreateDataSet();
    const int at = novedad->Active() ? novedad->RecNo() : 0;
    for (const LabelRows::Label& l : labels) {
        novedad->SetRecNo(l.headRow);
        etiquetas->Append();
        for (int i = 0; i < novedad->FieldCount(); ++i)
            if (TField* t = etiquetas->FindField(novedad->Fields(i)->FieldName()))
                copyFieldValue(novedad->Fields(i), t);
        etiquetas->FieldByName(QStringLiteral("CodigoProd"))->SetAsString(l.codigoProd);
        etiquetas->FieldByName(QStringLiteral("CodigoBar"))->SetAsString(l.codigoBar);
        etiquetas->Post();
    }
    if (at > 0)
        novedad->SetRecNo(at);
    etiquetas->First();
}

void TfrmDiagnosticResultsILab::Imprimir(int ATag)
{
    GenerarEtiquetas();
    // The designer changes what every workstation prints: it needs the design right.
    PrintActionOptions options = sessionDesignOptions(*this, kDiagnosticResultsLibrary);
    options.printAtOnce = ATag == 0;
    const bool printed = runPrintBinding(*dmPrint, kEtiquetas,
                                         [this](const QString& n) { return dmLocal->dataset(n); }, ATag, options);
    if (printed && ATag == 0)
        Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsILab);
