// "Consulta Odontología" of a follow-up visit (the dental control visit): the anamnesis,
// personal history, stomatological exam, preventive questions and diagnosis of the dental
// consultation, on the patient's last odontogram brought up to date with the procedures
// of earlier visits. The dentist records this visit's procedures tooth by tooth through
// the procedure editor (the chart marks them over the tooth), reads the consultation's
// treatment plan with its executed lines, fills the O'Leary chart again and writes the
// evolution; the visit is saved with its chart and procedure lines and printed with
// pictures of both charts.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "health/dentalforms/DentalFormsForms.h"
#include "health/dentalforms/DentalLines.h"
#include "health/dentalforms/DentalRecordForm.h"
#include "health/dentalforms/dmDentalFormsUnt.h"
#include "health/dentalforms/odontogram/ChartTools.h"
#include "health/dentalforms/odontogram/Odontogram.h"
#include "health/dentalforms/odontogram/OdontogramModel.h"
#include "health/dentalforms/odontogram/OdontogramPanel.h"
#include "health/dentalforms/odontogram/ToothPainter.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using K = LayoutKind;

const CareEventSpec kControl = dentalRecordSpec({
    .className = QStringLiteral("TfrmDentalFormsOCtl"),
    .defaultFormId = 71,
    .openMethod = QStringLiteral("getParamsFormOdnControl"),
    .chartResults = {careTable(QStringLiteral("Odontograma"), QStringLiteral("tbDiente")),
                     careTable(QStringLiteral("Evolucion"), QStringLiteral("tbEvolucion")),
                     careTable(QStringLiteral("TratamientoDet"), QStringLiteral("tbDetalleTrat"))},
    .saveMethod = QStringLiteral("guardarNovedadOdntControl"),
    .chartParams = {careDataSet(QStringLiteral("Odontograma"), QStringLiteral("tbDiente")),
                    careDataSet(QStringLiteral("Evolucion"), QStringLiteral("tbEvolucion"))},
    .reportCode = QStringLiteral("DENTALFORMSCT"),
    .reportLines = QStringLiteral("tbEvolucion"),
});

const LayoutRow kPaginaAntecedentesCtl[] = {
    {K::Page, "cxTabSheet1", " Antecedentes Personales "},
};
// The chart page holds the tools, the chart and the procedure lines; the plaque chart
// goes above its index.
const LayoutRow kPaginasControl[] = {
    {K::Page, "tsOdontograma", " Odontograma de Evolución "},
    {K::Page, "tsPreventiva", " Indice Oleary "},
};
const LayoutRow kPaginaTratamiento[] = {
    {K::Page, "tsTratamiento", " Tratamiento "},
};
const LayoutRow kEvolucion[] = {
    {K::Memo, "Evolucion", "Evolución :", nullptr, 11},
};

// The procedure editor, on the visit's lines.
const LineEditorSpec kProcedimiento{.rowName = "Evolucion", .resultName = "Registro"};
constexpr int kBocaCtl = 99;

// The record row's attention date, else the admission's entry.
QDateTime fechaAtencion(TClientDataSet* ANovedad, TClientDataSet* AIngreso)
{
    for (auto [rows, field] : {std::pair{ANovedad, "FechaAtn"}, std::pair{AIngreso, "FechaEnt"}}) {
        TField* f = rows && rows->Active() && !rows->IsEmpty() ? rows->FindField(QString::fromLatin1(field)) : nullptr;
        if (f && !f->IsNull() && naive::toSerial(f->AsDateTime()) > 0)
            return f->AsDateTime();
    }
    return QDateTime();
}

class TfrmDentalFormsOCtl : public DentalRecordForm {
public:
    explicit TfrmDentalFormsOCtl(QObject* AOwner) : DentalRecordForm(kControl, AOwner)
    {
        resize(980, 720);
        acEditar->setText(QStringLiteral("Modificar Atención"));
        acImprimir->setText(QStringLiteral("Imprimir Atención"));
        static const std::vector<LayoutRow> kFilas = joinRows(
            {DentalRows::anamnesis(), kPaginaAntecedentesCtl, DentalRows::personalHistory(), HistoryRows::cancerScreening(),
             HistoryRows::cancerOrgans(), DentalRows::pregnanciesAndExam(), kPaginasControl, DentalRows::olearyIndex(),
             DentalRows::preventiveActions(), kPaginaTratamiento, DentalRows::diagnosis(), kEvolucion});
        buildPages(RecordLayout(kFilas));
        buildChartPage();
        buildOlearyPage();
        buildTreatmentPage();
        bindHistoria();
    }

protected:
    void beforeOpeningCall() override { dm()->tbEvolucion->SetIndexFieldNames(QString()); }

    void afterOpeningCall() override
    {
        FAmalgama = FormHelpers::fieldText(dm()->tbEmpresa, QStringLiteral("Amalgama"));
        Odontogram::ensureFields(*dm()->tbDiente);
        // A visit without lines yet starts them with the fields the procedure editor writes.
        TClientDataSet* lineas = dm()->tbEvolucion;
        if (!lineas->Active() || !lineas->FindField(QStringLiteral("DatoTecn1"))) {
            lineas->Close();
            dentalLineFields(*lineas, true);
            lineas->CreateDataSet();
        }
        lineas->SetIndexFieldNames(QStringLiteral("ItemId"));
        tvEvolucion->DataSource()->SetDataSet(lineas);
        tvTratamiento->DataSource()->SetDataSet(dm()->tbDetalleTrat);
    }

public:
    // The programme's presets, then the patient's last chart with the earlier visits'
    // procedures written in and its plaque cleared.
    void CrearRegistroNuevo() override
    {
        DentalRecordForm::CrearRegistroNuevo();
        auto close = FormHelpers::ScopeExit([this] {
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        TClientDataSet* dientes = dm()->tbDiente;
        TClientDataSet* anteriores = dm()->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDataControlOdontologia"), spec().serverClass);
            call->AddParam(QStringLiteral("HistoriaId"), ingresoText(QStringLiteral("HistoriaId")).toInt());
            dientes->Close();
            call->getDataSet(dientes);
            anteriores->Close();
            call->getDataSet(anteriores, nullptr, QStringLiteral("Evolucion"), false, true);
            call->getDataSet(dm()->tbTratamiento, nullptr, QStringLiteral("Tratamiento"), false, true);
            call->getDataSet(dm()->tbDetalleTrat, nullptr, QStringLiteral("TratamientoDet"), false, true);
        }
        Odontogram::ensureFields(*dientes);
        for (dientes->First(); !dientes->Eof(); dientes->Next()) {
            dientes->Edit();
            Odontogram::setValue(*dientes, "Placa", 0);
            dientes->Post();
        }
        TdmDentalForms::ActualizarOdontograma(dientes, anteriores);
        tvTratamiento->DataSource()->SetDataSet(dm()->tbDetalleTrat);
    }

    void ConsultarRegistro() override
    {
        DentalRecordForm::ConsultarRegistro();
        pcAtencion->setTabVisible(pcAtencion->indexOf(findChild<QWidget*>(QStringLiteral("tsTratamiento"))), false);
        tbEvolucion->hide();
    }

    // The header, every charted tooth on both charts, then the counts.
    void MostrarDatosForm() override
    {
        DentalRecordForm::MostrarDatosForm();
        gpOdontograma->reset();
        gpOleary->reset();
        TClientDataSet* rows = dm()->tbDiente;
        FormHelpers::forEachRow(*rows, [&] {
            DibujarDiente(Odontogram::value(*rows, "DienteId"));
            gpOleary->draw(*rows);
        });
        GenerarCOPS();
    }

    void ValidarDatosEntrada() override
    {
        ValidarEstomatologico(nullptr, nullptr);
        ValidarDiagnostico();
        ValidarControlPlaca();
    }

    // The edit copy has saved: the record is read again, its chart and lines with it.
    void AtencionEditFinish(QObject*, StringList&) override
    {
        QPointer<TfrmDentalFormsOCtl> self(this);
        postDeferred([self] {
            if (self)
                guarded([&] { self->RecargarRegistro(); });
        });
    }

    // --- The procedures ---
    // A tool clicked: its code is the tool while it is down (none in view mode); a
    // whole-mouth procedure opens the editor at once.
    void btCariesClick(QToolButton* AButton)
    {
        FDiagnostico = 0;
        if (FOperation == rcAdd || FOperation == rcMod) {
            if (AButton->isChecked())
                FDiagnostico = AButton->property("tag").toInt();
        } else {
            AButton->setChecked(false);
        }
        if (FDiagnostico >= 50 && FDiagnostico <= 54)
            DienteClick(0);
    }

    // The tool's procedure on a tooth (0: the whole mouth), through the procedure editor;
    // accepted, the tooth's row takes the procedure and the tooth is redrawn.
    void DienteClick(int ADiente)
    {
        if (FDiagnostico == 0)
            return;
        const int diente = ADiente > 0 ? ADiente : kBocaCtl;
        ToothImage* imagen = ADiente > 0 ? gpOdontograma->image(ADiente) : nullptr;
        if (imagen)
            imagen->setFrameShape(QFrame::Box);
        auto frame = FormHelpers::ScopeExit([imagen = QPointer<ToothImage>(imagen)] {
            if (imagen)
                imagen->setFrameShape(QFrame::NoFrame);
        });
        QStringList lineas{QStringLiteral("LastItemId=%1").arg(getLastItemProc()), QStringLiteral("DienteId=%1").arg(diente),
                           QStringLiteral("Diagnostico=%1").arg(FDiagnostico)};
        lineas << visitLines();
        if (locateDiente(diente)) {
            TClientDataSet* rows = dm()->tbDiente;
            const char* material = FDiagnostico == 3    ? "Amalgama"
                                   : FDiagnostico == 4  ? "Resina"
                                   : FDiagnostico == 41 ? "Ionometro"
                                   : FDiagnostico == 42 ? "Cemento"
                                                        : nullptr;
            if (material)
                lineas << QStringLiteral("DatoTecn3=%1").arg(Odontogram::value(*rows, material));
            if (FDiagnostico == 42)
                for (const char* f : {"Ionometro", "Resina", "Amalgama"})
                    lineas << QString::fromLatin1(f) + QStringLiteral("=%1").arg(Odontogram::value(*rows, f));
        }
        lineas << QStringLiteral("AmalgamaEmp=") + FAmalgama;
        if (abrirProcedimiento(rcNone, lineas) == rcNone)
            return;
        ensureDiente(diente);
        OdontogramModel::applyControl(*dm()->tbDiente, diente, FDiagnostico, 0);
        if (imagen)
            DibujarDiente(diente);
    }

    // "Nuevo Procedimiento" (0), "Modificar Procedimiento" (1), "Eliminar Procedimiento"
    // (2): the line through the procedure editor; a deleted line takes its mark off the
    // tooth's row; the tooth is redrawn.
    void acNuevoProcExecute(int ATag)
    {
        TClientDataSet* lineas = dm()->tbEvolucion;
        const bool hay = lineas->Active() && !lineas->IsEmpty();
        const int diente0 = hay ? Odontogram::value(*lineas, "DatoTecn1") : 0;
        const int codigo0 = hay ? Odontogram::value(*lineas, "DatoTecn2") : 0;
        QStringList extra{QStringLiteral("LastItemId=%1").arg(getLastItemProc())};
        extra << visitLines() << QStringLiteral("AmalgamaEmp=") + FAmalgama;
        if (abrirProcedimiento(TRecOperation(ATag), extra) == rcNone)
            return;
        const int diente = ATag == rcAdd ? Odontogram::value(*lineas, "DatoTecn1") : diente0;
        if (!gpOdontograma->image(diente) || !locateDiente(diente))
            return;
        if (ATag == rcDel) {
            const char* campo = nullptr;
            switch (codigo0) {
            case 5: campo = "Sellado"; break;
            case 8: campo = "ExodonciaInd"; break;
            case 9: campo = "Exodoncia"; break;
            case 11: campo = "EndodonciaInd"; break;
            case 12: campo = "Endodoncia"; break;
            default: break;
            }
            TClientDataSet* rows = dm()->tbDiente;
            rows->Edit();
            if (campo)
                Odontogram::setValue(*rows, campo, 0);
            rows->Post();
        }
        DibujarDiente(diente);
    }

    // The highest line number in use (0 without lines).
    int getLastItemProc() { return LineEditorMode::lastValue(*dm()->tbEvolucion, QStringLiteral("ItemId")); }

    // The tooth drawn from its row with this visit's procedures over it (the base
    // picture when it has no row).
    void DibujarDiente(int ADiente)
    {
        ToothImage* imagen = gpOdontograma->image(ADiente);
        if (!imagen)
            return;
        if (!locateDiente(ADiente)) {
            imagen->setPicture(ToothPainter::basePicture());
            return;
        }
        QImage picture;
        ToothPainter::drawControlTooth(picture, *dm()->tbDiente, Odontogram::proceduresOf(*dm()->tbEvolucion, ADiente));
        imagen->setPicture(picture);
    }

    // The chart's counts as it was shown, the base of the plaque index.
    void GenerarCOPS()
    {
        const Odontogram::Cops c = Odontogram::controlCops(*dm()->tbDiente);
        FDientesSanos = c.sanos;
        FDientesCariados = c.cariados;
        FDientesObturados = c.obturados;
        FDientesPerdidos = c.perdidos;
        FDientesCariadosNC = c.cariadosNC;
    }

    void GenerarCOPSOleary() override
    {
        showOleary(Odontogram::oleary(*dm()->tbDiente,
                                      FDientesCariados + FDientesCariadosNC + FDientesObturados + FDientesSanos));
    }

    // A plaque control recorded needs the O'Leary chart filled.
    void ValidarControlPlaca()
    {
        TClientDataSet* lineas = dm()->tbEvolucion;
        if (!lineas->Active() || !lineas->Locate(QStringLiteral("CodigoProd"), QStringLiteral("997002")))
            return;
        double tenidos = 0;
        FormControls::numberValue(FormControls::control(this, QStringLiteral("DientesTenidos")), tenidos);
        if (tenidos != 0)
            return;
        pcAtencion->setActivePage(findChild<TabSheet*>(QStringLiteral("tsPreventiva")));
        RaiseException(gpOleary,
                       QStringLiteral("Se ha realizado un procedimiento de Control de Placa pero no se diligenció el Indice Oleary"));
    }

private:
    void buildChartPage()
    {
        gbOpciones = new ConditionLegend(this, QStringLiteral("Procedimientos"), OdontogramModel::controlTools(), 1);
        gbOpciones->OnToolClick = [this](QToolButton* b) { guarded([&] { btCariesClick(b); }); };
        gpOdontograma = new ChartPanel(ChartPanel::Odontograma, this);
        gpOdontograma->OnToothClick = [this](int n, const QPoint&) { guarded([&] { DienteClick(n); }); };

        tvEvolucion = new GridView(this, QStringLiteral("tvEvolucion"));
        tvEvolucion->setObjectName(QStringLiteral("gvEvolucion"));
        tvEvolucion->setDataSource(new TDataSource(QStringLiteral("dsEvolucion"), this));
        tvEvolucion->addColumn(QStringLiteral("colDiente"), QStringLiteral("DatoTecn1"), QStringLiteral("Diente"), 50);
        tvEvolucion->addColumn(QStringLiteral("colCodigoProd"), QStringLiteral("CodigoProd"), QStringLiteral("Procedimiento"), 90);
        tvEvolucion->addColumn(QStringLiteral("colNombreProd"), QStringLiteral("NombreProd"),
                               QStringLiteral("Nombre del Procedimiento"), 280);
        tvEvolucion->addColumn(QStringLiteral("colDescripcion"), QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 220);
        tvEvolucion->addColumn(QStringLiteral("colDiagnostico"), QStringLiteral("Diagnostico"), QStringLiteral("Dx"), 60)
            ->Alignment = Qt::AlignCenter;
        GridColumn* cantidad = tvEvolucion->addColumn(QStringLiteral("colCantidad"), QStringLiteral("Cantidad"),
                                                      QStringLiteral("Cant"), 60);
        cantidad->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        cantidad->DisplayFormat = QStringLiteral("#,0.00;-#,0.00");
        tvEvolucion->setMinimumHeight(160);

        acNuevoProc = addAction(QStringLiteral("acNuevoProc"), QStringLiteral("Nuevo Procedimiento"), QStringLiteral("new"), 0);
        acEditarProc =
            addAction(QStringLiteral("acEditarProc"), QStringLiteral("Modificar Procedimiento"), QStringLiteral("edit"), 1);
        acEliminarProc =
            addAction(QStringLiteral("acEliminarProc"), QStringLiteral("Eliminar Procedimiento"), QStringLiteral("delete"), 2);
        for (Action* a : {acNuevoProc, acEditarProc, acEliminarProc})
            a->setExecuteHandler([this](Action& act) { acNuevoProcExecute(act.Tag()); });
        for (Action* a : {acEditarProc, acEliminarProc})
            a->setUpdateHandler([this](Action& act) {
                act.setEnabled(act.hasExecuteHandler() && GridHaveRecords(tvEvolucion, false));
            });
        tbEvolucion = new ToolBar(this, QStringLiteral("tbEvolucion"));
        tbEvolucion->setWindowTitle(QStringLiteral("Evolución"));
        for (Action* a : {acNuevoProc, acEditarProc, acEliminarProc, acHistoria}) {
            auto* boton = new QToolButton(tbEvolucion);
            boton->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
            boton->setDefaultAction(a);
            boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            tbEvolucion->addWidget(boton);
        }

        auto* carta = new QWidget(this);
        carta->setObjectName(QStringLiteral("pnCarta"));
        auto* fila = new QHBoxLayout(carta);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->addWidget(gbOpciones, 0, Qt::AlignTop);
        fila->addWidget(gpOdontograma, 0, Qt::AlignTop);
        fila->addStretch();
        if (QVBoxLayout* content = RecordLayout::pageContent(findChild<QWidget*>(QStringLiteral("tsOdontograma")))) {
            content->insertWidget(0, carta);
            content->insertWidget(1, tbEvolucion);
            content->insertWidget(2, tvEvolucion, 1);
        }
    }

    void buildOlearyPage()
    {
        gpOleary = new ChartPanel(ChartPanel::Oleary, this);
        gpOleary->OnToothClick = [this](int n, const QPoint& p) { guarded([&] { OlearyClick(n, p); }); };
        if (QVBoxLayout* content = RecordLayout::pageContent(findChild<QWidget*>(QStringLiteral("tsPreventiva")))) {
            const int at = content->indexOf(findChild<QWidget*>(QStringLiteral("gbIndiceOleary")));
            content->insertWidget(at, gpOleary, 0, Qt::AlignLeft);
        }
        if (auto* indice = findChild<CalcEdit*>(QStringLiteral("IndicePlaca")))
            indice->setDisplayFormat(QStringLiteral("0.00 %"));
    }

    // The plan of the consultation, read only; executed lines in the session's "StateCE".
    void buildTreatmentPage()
    {
        tvTratamiento = new GridView(this, QStringLiteral("tvTratamiento"));
        tvTratamiento->setDataSource(new TDataSource(QStringLiteral("dsTratamiento"), this));
        tvTratamiento->addColumn(QStringLiteral("colDiente"), QStringLiteral("DatoTecn1"), QStringLiteral("Diente"), 50);
        tvTratamiento->addColumn(QStringLiteral("colCodigoProd"), QStringLiteral("CodigoProd"), QStringLiteral("Procedimiento"), 90);
        tvTratamiento->addColumn(QStringLiteral("colNombreProd"), QStringLiteral("NombreProd"),
                                 QStringLiteral("Nombre del Procedimiento"), 280);
        tvTratamiento->addColumn(QStringLiteral("colDescripcion"), QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 220);
        tvTratamiento->addColumn(QStringLiteral("colFechaProg"), QStringLiteral("FechaProg"), QStringLiteral("Programado"), 90)
            ->Alignment = Qt::AlignCenter;
        tvTratamiento->addColumn(QStringLiteral("colFechaEjec"), QStringLiteral("FechaEjec"), QStringLiteral("Ejecutado"), 90)
            ->Alignment = Qt::AlignCenter;
        tvTratamiento->addColumn(QStringLiteral("colEstado"), QStringLiteral("Estado"), QStringLiteral("Estado"), 40)
            ->setVisible(false);
        tvTratamiento->OnGetContentStyle = [this](const GridRecord& ARecord, GridColumn*) -> CellStyle* {
            TdmBase* session = dmData();
            return session && ARecord.Values(QStringLiteral("Estado")).toString() == QLatin1String("CE")
                       ? session->getStyle(QStringLiteral("StateCE"))
                       : nullptr;
        };
        if (QVBoxLayout* content = RecordLayout::pageContent(findChild<QWidget*>(QStringLiteral("tsTratamiento"))))
            content->insertWidget(0, tvTratamiento, 1);
    }

    // The lines every opening of the procedure editor carries: the patient, the programme
    // and the attention's date.
    QStringList visitLines() const
    {
        return {QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                QStringLiteral("ProgPyPId=") + ingresoText(QStringLiteral("ProgPyPId")),
                QStringLiteral("FechaAtn=") + DateTimeToStr(fechaAtencion(dmLocal->tbNovedad, dm()->tbIngreso))};
    }

    // The procedure editor on the visit's lines, modal; an operation of rcNone sends no
    // "Operacion" (a chart click: a new line). What it hands back is applied to the line
    // current when it opened before the modal call returns; rcNone when cancelled.
    TRecOperation abrirProcedimiento(TRecOperation AOperacion, const QStringList& ALineas)
    {
        TClientDataSet* lineas = dm()->tbEvolucion;
        StringList params;
        params.addObject(kProcedimiento.rowName, lineas);
        if (AOperacion != rcNone)
            params.add(QStringLiteral("Operacion=%1").arg(int(AOperacion)));
        for (const QString& l : ALineas)
            params.add(l);
        auto aplicado = std::make_shared<TRecOperation>(rcNone);
        TProcFrmBase hecho = [aplicado, at = lineas->GetBookmark(), list = QPointer<TClientDataSet>(lineas)](
                                 QObject*, StringList& results) {
            if (list && results.count() > 0)
                *aplicado = LineEditorOpener::apply(*list, at, results, kProcedimiento);
        };
        if (TfrmBase* form = CreateNewForm(QStringLiteral("DENTALFORMS.BPL"), QStringLiteral("TfrmDentalFormsProc"), &params,
                                           std::move(hecho)))
            form->showModal();
        return *aplicado;
    }

    // The record, its chart and its lines as the server now has them.
    void RecargarRegistro()
    {
        {
            auto close = FormHelpers::ScopeExit([this] {
                if (dmLocal->svrCont)
                    dmLocal->svrCont->CloseConexion();
            });
            TTCPClientCall call(*dmLocal->svrCont, spec().openMethod, spec().serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            // A table the reply lacks shows empty, not as the record was before the edit.
            takeReplyRows(call.client(), dmLocal->tbNovedad, nullptr, QStringLiteral("Novedad"), true);
            takeReplyRows(call.client(), dm()->tbDiente, nullptr, QStringLiteral("Odontograma"), false);
            dm()->tbEvolucion->SetIndexFieldNames(QString());
            takeReplyRows(call.client(), dm()->tbEvolucion, nullptr, QStringLiteral("Evolucion"), false);
            takeReplyRows(call.client(), dm()->tbDetalleTrat, nullptr, QStringLiteral("TratamientoDet"), false);
        }
        afterOpeningCall();
        CargarDatosForm();
    }

    QString FAmalgama;
    int FDiagnostico = 0;
    int FDientesSanos = 0, FDientesCariados = 0, FDientesObturados = 0, FDientesPerdidos = 0, FDientesCariadosNC = 0;
    ConditionLegend* gbOpciones = nullptr;
    GridView* tvEvolucion = nullptr;
    GridView* tvTratamiento = nullptr;
    ToolBar* tbEvolucion = nullptr;
    Action* acNuevoProc = nullptr;
    Action* acEditarProc = nullptr;
    Action* acEliminarProc = nullptr;
};

} // namespace

TfrmBase* newTfrmDentalFormsOCtl(QObject* AOwner) { return new TfrmDentalFormsOCtl(AOwner); }
