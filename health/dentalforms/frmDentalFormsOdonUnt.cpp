#include "health/dentalforms/frmDentalFormsOdonUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "health/common/AgeMath.h"
#include "health/dentalforms/DentalFormsForms.h"
#include "health/dentalforms/dmDentalFormsUnt.h"
#include "health/dentalforms/odontogram/ChartTools.h"
#include "health/dentalforms/odontogram/Odontogram.h"
#include "health/dentalforms/odontogram/OdontogramModel.h"
#include "health/dentalforms/odontogram/OdontogramPanel.h"
#include "health/dentalforms/odontogram/ToothPainter.h"
#include "health/dentalforms/odontogram/TreatmentPlan.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

TfrmBase* newTfrmDentalFormsOdon(QObject* AOwner) { return new TfrmDentalFormsOdon(AOwner); }

namespace {

using FormControls::valueText;

const LayoutRow kPaginaAntecedentes[] = {
    {LayoutKind::Page, "tsAntecendentes", " Antecedentes Personales "},
};

const LayoutRow kPaginasOdontograma[] = {
    // The chart goes above the counts.
    {LayoutKind::Page, "tsOdontograma", " Odontograma "},
    {LayoutKind::Group, "gbCops", "COPS"},
    {LayoutKind::Number, "DientesSanos", "Sanos :", nullptr, 11, 60, "0", 0, true},
    {LayoutKind::Number, "DientesCariados", "Cariados :", nullptr, 11, 60, "0", 0, true},
    {LayoutKind::Number, "DientesCariadosNC", "Cariados no Cav. :", nullptr, 11, 60, "0", 0, true},
    {LayoutKind::Number, "DientesObturados", "Obturados :", nullptr, 11, 60, "0", 0, true},
    {LayoutKind::Number, "DientesPerdidos", "Perdidos :", nullptr, 11, 60, "0", 0, true},
    {LayoutKind::Number, "DientesFracturados", "Fracturados :", nullptr, 11, 60, "0", 0, true},
    {LayoutKind::Text, "CoopsConsolidado", nullptr, nullptr, 1},
    {LayoutKind::Group, "gbObservacionOdontograma", nullptr},
    {LayoutKind::Memo, "ObservacionOdontograma", "Observaciones :", nullptr, 1},

    // The treatment grid goes above the preventive procedures.
    {LayoutKind::Page, "tsTratamiento", " Tratamiento "},
    {LayoutKind::Group, "gbProcedimientos", "Procedimientos a Realizar :"},
    {LayoutKind::CheckNull, "FluorPyp", "Fluor en Gel", nullptr, 1},
    {LayoutKind::CheckNull, "BarnizPyP", "Fluor en Barniz", nullptr, 1},
    {LayoutKind::CheckNull, "DetartrajePyp", "Detartraje", nullptr, 1},
    {LayoutKind::CheckNull, "ControlPlacaPyp", "Control Placas", nullptr, 1},
};

const LayoutRow kPaginaPreventiva[] = {
    {LayoutKind::Page, "tsPreventiva", " Historia Clínica Preventiva "},
};

const CareEventSpec kOdontologia = dentalRecordSpec({
    .className = QStringLiteral("TfrmDentalFormsOdon"),
    .defaultFormId = 70,
    .openMethod = QStringLiteral("getParamsFormOdontologia"),
    .chartResults = {careTable(QStringLiteral("Odontograma"), QStringLiteral("tbDiente")),
                     careTable(QStringLiteral("Tratamiento"), QStringLiteral("tbTratamiento")),
                     careTable(QStringLiteral("TratamientoDet"), QStringLiteral("tbDetalleTrat")),
                     careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma"))},
    .saveMethod = QStringLiteral("guardarNovedadOdontologia"),
    .chartParams = {careDataSet(QStringLiteral("Odontograma"), QStringLiteral("tbDiente")),
                    careDataSet(QStringLiteral("DetalleTrat"), QStringLiteral("tbDetalleTrat"))},
    .reportCode = QStringLiteral("DENTALFORMSPR"),
    .reportLines = QStringLiteral("tbDetalleTrat"),
});

// The whole mouth's preventive procedures: box, line code, procedure.
struct Preventivo {
    const char* box;
    int codigo;
    const char* producto;
};
const Preventivo kPreventivos[] = {
    {"FluorPyp", 51, "997106"},
    {"BarnizPyP", 54, "997106"},   // "C00015" when the catalogue has not the first
    {"DetartrajePyp", 52, "997301"},
    {"ControlPlacaPyp", 53, "997002"},
};
constexpr int kBoca = 99;

// The treatment line editor, on a copy of the current line.
const LineEditorOpener kTratamiento{.library = "DENTALFORMS.BPL", .cls = "TfrmDentalFormsTrat",
                                    .line = {.rowName = "Tratamiento"}};

// The chart field a deleted plan line clears, by its line code.
const char* fieldOfLine(int ACodigo)
{
    switch (ACodigo) {
    case 2: return "Caries";
    case 8: return "ExodonciaInd";
    case 11: return "EndodonciaInd";
    case 18: return "RestauraDes";
    case 47: return "Incrustacion";
    case 48: return "AmalgamaDes";
    default: return nullptr;
    }
}

// A "Valorado" mark: validated once clicked (its Tag, kept as a property, becomes 11).
class ValidationMark : public QLabel {
public:
    ValidationMark(const QString& AName, QWidget* AParent, std::function<void(QLabel*)> AClick)
        : QLabel(QStringLiteral("Valorado"), AParent), FClick(std::move(AClick))
    {
        setObjectName(AName);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("color: navy; font-weight: bold; text-decoration: underline;"));
        setProperty("tag", 0);
    }

protected:
    void mousePressEvent(QMouseEvent* AEvent) override
    {
        QLabel::mousePressEvent(AEvent);
        if (FClick)
            FClick(this);
    }

private:
    std::function<void(QLabel*)> FClick;
};

} // namespace

TfrmDentalFormsOdon::TfrmDentalFormsOdon(QObject* AOwner) : DentalRecordForm(kOdontologia, AOwner)
{
    resize(980, 720);
    static const std::vector<LayoutRow> kFilas = joinRows(
        {DentalRows::anamnesis(), kPaginaAntecedentes, DentalRows::personalHistory(), HistoryRows::cancerScreening(),
         HistoryRows::cancerOrgans(), DentalRows::pregnanciesAndExam(), kPaginasOdontograma, kPaginaPreventiva,
         DentalRows::preventiveActions(), DentalRows::olearyIndex(), DentalRows::diagnosis()});
    buildPages(RecordLayout(kFilas));

    auto click = [this](QLabel* l) { ValoradoAntecedenteClick(l); };
    auto* antecedentes = findChild<QWidget*>(QStringLiteral("cbAntecedentes"));
    ValoradoAntecedente = new ValidationMark(QStringLiteral("ValoradoAntecedente"), antecedentes, click);
    if (auto* form = qobject_cast<QFormLayout*>(antecedentes->layout()))
        form->addRow(ValoradoAntecedente);

    // The odontogram, its quadrant buttons and the legend above the counts.
    gpOdontograma = new ChartPanel(ChartPanel::Odontograma, this);
    gpOdontograma->OnToothClick = [this](int n, const QPoint& p) { guarded([&] { DienteClick(n, p); }); };
    auto* carta = new QWidget(this);
    carta->setObjectName(QStringLiteral("pnCarta"));
    auto* fila = new QHBoxLayout(carta);
    fila->setContentsMargins(0, 0, 0, 0);
    pnOdontograma = new QuadrantFrame(gpOdontograma, carta);
    pnOdontograma->OnQuadrantClick = [this](int q) { guarded([&] { cbTodo1Click(q); }); };
    gbOpciones = new ConditionLegend(carta);
    gbOpciones->OnToolClick = [this](QToolButton* b) { btCariesClick(b); };
    fila->addWidget(pnOdontograma, 0, Qt::AlignTop);
    fila->addWidget(gbOpciones, 1, Qt::AlignTop);
    if (QVBoxLayout* content = RecordLayout::pageContent(findChild<QWidget*>(QStringLiteral("tsOdontograma"))))
        content->insertWidget(0, carta);
    if (QWidget* consolidado = findChild<QWidget*>(QStringLiteral("CoopsConsolidado")))
        consolidado->hide();

    // The treatment lines above the preventive procedures.
    tvTratamiento = new GridView(this, QStringLiteral("tvTratamiento"));
    tvTratamiento->setDataSource(new TDataSource(QStringLiteral("dsTratamiento"), this));
    tvTratamiento->addColumn(QStringLiteral("colDiente"), QStringLiteral("DatoTecn1"), QStringLiteral("Diente"), 50);
    tvTratamiento->addColumn(QStringLiteral("colCodigoProd"), QStringLiteral("CodigoProd"), QStringLiteral("Procedimiento"), 90);
    tvTratamiento->addColumn(QStringLiteral("colNombreProd"), QStringLiteral("NombreProd"),
                             QStringLiteral("Nombre del Procedimiento"), 300);
    tvTratamiento->addColumn(QStringLiteral("colDescripcion"), QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 300);
    tvTratamiento->setMinimumHeight(260);
    // Its bar: the lines by hand and the programme's history.
    acNuevoTra = addAction(QStringLiteral("acNuevoTra"), QStringLiteral("Nuevo"), QStringLiteral("new"), 0);
    acEditarTra = addAction(QStringLiteral("acEditarTra"), QStringLiteral("Editar"), QStringLiteral("edit"), 1);
    acEliminarTra = addAction(QStringLiteral("acEliminarTra"), QStringLiteral("Eliminar"), QStringLiteral("delete"), 2);
    for (Action* a : {acNuevoTra, acEditarTra, acEliminarTra})
        a->setExecuteHandler([this](Action& act) { acNuevoTraExecute(act.Tag()); });
    for (Action* a : {acEditarTra, acEliminarTra})
        a->setUpdateHandler([this](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && GridHaveRecords(tvTratamiento, false));
        });
    mnTratamiento = new ToolBar(this, QStringLiteral("mnTratamiento"));
    for (Action* a : {acNuevoTra, acEditarTra, acEliminarTra, acHistoria}) {
        if (a == acEliminarTra)
            mnTratamiento->addSeparator();
        auto* boton = new QToolButton(mnTratamiento);
        boton->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        boton->setDefaultAction(a);
        boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        mnTratamiento->addWidget(boton);
    }
    if (QVBoxLayout* content = RecordLayout::pageContent(findChild<QWidget*>(QStringLiteral("tsTratamiento")))) {
        content->insertWidget(0, mnTratamiento);
        content->insertWidget(1, tvTratamiento, 1);
    }
    for (const Preventivo& p : kPreventivos) {
        auto* box = findChild<QCheckBox*>(dentalStr(p.box));
        const QString name = dentalStr(p.box);
        connect(box, &QCheckBox::clicked, this, [this, name] { guarded([this, name] { PreventivoClick(name); }); });
    }
    bindHistoria();

    // The preventive history: its mark, then the plaque chart above the index.
    auto* preventiva = findChild<QWidget*>(QStringLiteral("tsPreventiva"));
    if (auto* scroll = preventiva->findChild<QScrollArea*>())
        scroll->setObjectName(QStringLiteral("sbPreventiva"));
    auto* acciones = findChild<QWidget*>(QStringLiteral("gbAcciones"));
    ValoradoPreventiva = new ValidationMark(QStringLiteral("ValoradoPreventiva"), acciones, click);
    if (auto* form = qobject_cast<QFormLayout*>(acciones->layout()))
        form->addRow(ValoradoPreventiva);
    gpOleary = new ChartPanel(ChartPanel::Oleary, this);
    gpOleary->OnToothClick = [this](int n, const QPoint& p) { guarded([&] { OlearyClick(n, p); }); };
    if (QVBoxLayout* content = RecordLayout::pageContent(preventiva)) {
        const int at = content->indexOf(findChild<QWidget*>(QStringLiteral("gbIndiceOleary")));
        content->insertWidget(at, gpOleary, 0, Qt::AlignLeft);
    }
    if (auto* indice = findChild<CalcEdit*>(QStringLiteral("IndicePlaca")))
        indice->setDisplayFormat(QStringLiteral("0.00 %"));
}

TfrmDentalFormsOdon::~TfrmDentalFormsOdon() = default;

void TfrmDentalFormsOdon::afterOpeningCall()
{
    FAmalgama = FormHelpers::fieldText(dm()->tbEmpresa, QStringLiteral("Amalgama"));
    Odontogram::ensureFields(*dm()->tbDiente);
    // A record without treatment lines yet starts them with the fields the form writes.
    TClientDataSet* lineas = dm()->tbDetalleTrat;
    if (!lineas->Active() || !lineas->FindField(QStringLiteral("DatoTecn1"))) {
        lineas->Close();
        lineas->FieldDefs().Clear();
        lineas->FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
        lineas->FieldDefs().Add(QStringLiteral("DatoTecn1"), ftInteger);
        lineas->FieldDefs().Add(QStringLiteral("DatoTecn2"), ftInteger);
        lineas->FieldDefs().Add(QStringLiteral("CodigoProd"), ftString, 20);
        lineas->FieldDefs().Add(QStringLiteral("ProductoId"), ftInteger);
        lineas->FieldDefs().Add(QStringLiteral("NombreProd"), ftString, 200);
        lineas->FieldDefs().Add(QStringLiteral("Descripcion"), ftString, 250);
        lineas->CreateDataSet();
    }
    lineas->SetIndexFieldNames(QStringLiteral("DatoTecn1;DatoTecn2"));
    lineas->First();
    tvTratamiento->DataSource()->SetDataSet(lineas);
}

void TfrmDentalFormsOdon::AtencionEditFinish(QObject*, StringList&)
{
    QPointer<TfrmDentalFormsOdon> self(this);
    postDeferred([self] {
        if (self)
            guarded([&] { self->RecargarRegistro(); });
    });
}

void TfrmDentalFormsOdon::RecargarRegistro()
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
        takeReplyRows(call.client(), dm()->tbTratamiento, nullptr, QStringLiteral("Tratamiento"), false);
        dm()->tbDetalleTrat->SetIndexFieldNames(QString());
        takeReplyRows(call.client(), dm()->tbDetalleTrat, nullptr, QStringLiteral("TratamientoDet"), false);
    }
    afterOpeningCall();
    // The name/value rows, then both charts drawn again (MostrarDatosForm).
    CargarDatosForm();
}

void TfrmDentalFormsOdon::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    ValoradoAntecedente->setVisible(FOperation == rcAdd);
    ValoradoPreventiva->setVisible(FOperation == rcAdd);
    // The preventive procedures each age allows.
    TClientDataSet* ingreso = dm()->tbIngreso;
    const QDateTime nac = ingreso->FindField(QStringLiteral("FechaNac")) ? ingreso->FieldByName(QStringLiteral("FechaNac"))->AsDateTime()
                                                                          : QDateTime();
    const QDateTime ent = ingreso->FindField(QStringLiteral("FechaEnt")) ? ingreso->FieldByName(QStringLiteral("FechaEnt"))->AsDateTime()
                                                                          : QDateTime();
    const int edad = nac.isValid() && ent.isValid() ? AgeMath::wholeYears(nac, ent) : 0;
    const struct {
        const char* box;
        int desde, hasta;
    } edades[] = {{"FluorPyp", 5, 18}, {"BarnizPyP", 1, 16}, {"DetartrajePyp", 12, 999}, {"ControlPlacaPyp", 2, 999}};
    for (const auto& e : edades)
        FormControls::control(this, dentalStr(e.box))->setEnabled(edad >= e.desde && edad <= e.hasta);
    gpOdontograma->drawAll(*dm()->tbDiente);
    gpOleary->drawAll(*dm()->tbDiente);
    // Lines by hand only while the record is being written.
    mnTratamiento->setVisible(FOperation != rcCon);
    // The counts once at opening; a saved record's values then come over them.
    if (!FCopsDone) {
        FCopsDone = true;
        GenerarCOPS();
    }
}

void TfrmDentalFormsOdon::GenerarCOPS()
{
    const Odontogram::Cops c = Odontogram::cops(*dm()->tbDiente);
    const std::pair<const char*, int> values[] = {{"DientesSanos", c.sanos},         {"DientesCariados", c.cariados},
                                                  {"DientesCariadosNC", c.cariadosNC}, {"DientesObturados", c.obturados},
                                                  {"DientesPerdidos", c.perdidos},   {"DientesFracturados", c.fracturados}};
    for (const auto& [name, v] : values)
        FormControls::setValue(FormControls::control(this, dentalStr(name)), v);
    FormControls::setValue(FormControls::control(this, QStringLiteral("CoopsConsolidado")), c.consolidado());
}

void TfrmDentalFormsOdon::GenerarCOPSOleary()
{
    // The present teeth are the ones the COP boxes show (decayed, filled, fractured and
    // sound): a plan line deleted by hand leaves them, and so the index, until the next
    // click on the odontogram counts the chart again.
    double presentes = 0;
    for (const char* name : {"DientesCariados", "DientesObturados", "DientesFracturados", "DientesSanos"}) {
        double v = 0;
        if (FormControls::numberValue(FormControls::control(this, dentalStr(name)), v))
            presentes += v;
    }
    showOleary(Odontogram::oleary(*dm()->tbDiente, int(std::trunc(presentes))));
}

void TfrmDentalFormsOdon::GenerarTratamientoDet(int ADiente, int ACodigo, const QString& ACodigoProd,
                                                const QString& ADescripcion)
{
    if (ACodigoProd.isEmpty())
        return;
    TClientDataSet* lineas = dm()->tbDetalleTrat;
    if (!lineas->Locate(QStringLiteral("DatoTecn1;DatoTecn2"), QVariantList{ADiente, ACodigo})) {
        lineas->Append();
        lineas->FieldByName(QStringLiteral("DatoTecn1"))->SetAsInteger(ADiente);
        lineas->FieldByName(QStringLiteral("DatoTecn2"))->SetAsInteger(ACodigo);
        lineas->Post();
    }
    lineas->Edit();
    lineas->FieldByName(QStringLiteral("CodigoProd"))->SetAsString(ACodigoProd);
    lineas->FieldByName(QStringLiteral("Descripcion"))->SetAsString(ADescripcion);
    struct Finally {
        TClientDataSet* lineas;
        ClinicalDataModule* dm;
        ~Finally()
        {
            // A procedure not found: the line keeps its code and surfaces, without the
            // procedure's id and name.
            if (lineas->State() != dsBrowse) {
                try {
                    lineas->Post();
                } catch (...) {
                    lineas->Cancel();
                }
            }
            if (dm->svrCont)
                dm->svrCont->CloseConexion();
        }
    } fin{lineas, dmLocal};
    TClientDataSet* articulo = dm()->tbArticulo;
    if (!articulo->Active() || !articulo->Locate(QStringLiteral("CodigoProd"), ACodigoProd)) {
        TClientDataSet* trabajo = dm()->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigo"), spec().serverClass);
            call->AddParam(QStringLiteral("CodigoProd"), ACodigoProd);
            trabajo->Close();
            call->getDataSet(trabajo);
        }
        if (!trabajo->Active() || trabajo->IsEmpty())
            throw AppError(QStringLiteral("El código de Procedimiento ") + ACodigoProd
                           + QStringLiteral(" NO se encuentra definido"));
        if (!articulo->Active()) {
            articulo->FieldDefs().Clear();
            for (int i = 0; i < trabajo->FieldCount(); ++i) {
                TField* f = trabajo->Fields(i);
                articulo->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
            }
            articulo->CreateDataSet();
        }
        articulo->Append();
        for (int i = 0; i < trabajo->FieldCount(); ++i)
            copyFieldValue(trabajo->Fields(i), articulo->FieldByName(trabajo->Fields(i)->FieldName()));
        articulo->Post();
    }
    copyFieldValue(articulo->FieldByName(QStringLiteral("ProductoId")), lineas->FieldByName(QStringLiteral("ProductoId")));
    copyFieldValue(articulo->FieldByName(QStringLiteral("NombreProd")), lineas->FieldByName(QStringLiteral("NombreProd")));
    lineas->Post();
}

void TfrmDentalFormsOdon::EliminarTratamientoDet(int ADiente, int ACodigo)
{
    TClientDataSet* lineas = dm()->tbDetalleTrat;
    if (lineas->Active() && lineas->Locate(QStringLiteral("DatoTecn1;DatoTecn2"), QVariantList{ADiente, ACodigo}))
        lineas->Delete();
}

void TfrmDentalFormsOdon::PreventivoClick(const QString& ABox)
{
    auto checked = [this](const char* name) { return valueText(FormControls::control(this, dentalStr(name))) == QLatin1String("SI"); };
    // The two fluorides exclude each other: the other one goes first, with its line.
    if (!FProcesaFluor && (ABox == QLatin1String("FluorPyp") || ABox == QLatin1String("BarnizPyP"))) {
        const char* otro = ABox == QLatin1String("FluorPyp") ? "BarnizPyP" : "FluorPyp";
        if (checked(otro)) {
            FProcesaFluor = true;
            FormControls::setValue(FormControls::control(this, dentalStr(otro)), QStringLiteral("NO"));
            FProcesaFluor = false;
            for (const Preventivo& p : kPreventivos)
                if (qstrcmp(p.box, otro) == 0)
                    EliminarTratamientoDet(kBoca, p.codigo);
        }
    }
    for (const Preventivo& p : kPreventivos) {
        if (ABox != dentalStr(p.box))
            continue;
        if (!checked(p.box)) {
            EliminarTratamientoDet(kBoca, p.codigo);
            return;
        }
        QString producto = dentalStr(p.producto);
        if (ABox == QLatin1String("BarnizPyP")) {
            // The varnish is billed under its own code when the catalogue has it. A look-up
            // that fails leaves it unticked: ticked, it would be saved with no line.
            TClientDataSet* trabajo = dm()->tbTrabajo;
            try {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigo"), spec().serverClass);
                call->AddParam(QStringLiteral("CodigoProd"), producto);
                trabajo->Close();
                call->getDataSet(trabajo);
            } catch (...) {
                dmLocal->svrCont->CloseConexion();
                FormControls::setValue(FormControls::control(this, ABox), QStringLiteral("NO"));
                throw;
            }
            dmLocal->svrCont->CloseConexion();
            if (!trabajo->Active() || trabajo->IsEmpty())
                producto = QStringLiteral("C00015");
        }
        GenerarTratamientoDet(kBoca, p.codigo, producto, QString());
    }
}

void TfrmDentalFormsOdon::btCariesClick(QToolButton* AButton)
{
    FDiagnostico = 0;
    if (FOperation == rcAdd || FOperation == rcMod) {
        if (AButton->isChecked())
            FDiagnostico = AButton->property("tag").toInt();
    } else {
        AButton->setChecked(false);
    }
    for (int q = 1; q <= 8; ++q)
        if (QToolButton* b = pnOdontograma->button(q)) {
            b->setIcon(AButton->icon());
            b->setVisible(FDiagnostico == 1);
        }
}

void TfrmDentalFormsOdon::cbTodo1Click(int AQuadrant)
{
    for (int p = 1; p <= 8; ++p) {
        const int n = AQuadrant * 10 + p;
        // No point of the picture: only the flags apply ("Diente Sano").
        if (gpOdontograma->image(n))
            DienteClick(n, QPoint(-1, -1));
    }
}

void TfrmDentalFormsOdon::DienteClick(int ADiente, const QPoint& APunto)
{
    if (FDiagnostico == 0)
        return;
    TClientDataSet* rows = dm()->tbDiente;
    const int region = Odontogram::hitTest(APunto);
    if (!locateDiente(ADiente)) {
        if (locateDiente(Odontogram::counterpart(ADiente))
            && MessageDlg(QStringLiteral("Ya se ha seleccionado un diente. ¿Deseas confirmar que existe un diente "
                                         "supernumerario en esa posición?"),
                          mtConfirmation, mbYesNo)
                   != mrYes)
            return;
        rows->Append();
        Odontogram::setValue(*rows, "DienteId", ADiente);
        rows->Post();
    }
    // A tooth not erupted takes only "Diente Sano" and "Diente sin Erupcionar"; any other
    // tool is dropped.
    if (FDiagnostico != 1 && FDiagnostico != 7 && Odontogram::value(*rows, "NoErupcion") > 0) {
        FDiagnostico = 0;
        return;
    }
    OdontogramModel::apply(*rows, ADiente, FDiagnostico, region);
    DibujarDiente(ADiente);
    GenerarTratamiento(ADiente);
    GenerarCOPS();
    GenerarCOPSOleary();
    if (locateDiente(ADiente) && !Odontogram::hasCondition(*rows))
        rows->Delete();
}

void TfrmDentalFormsOdon::DibujarDiente(int ADiente)
{
    // Both pictures of the tooth: a renewed row has lost its plaque too.
    for (ChartPanel* chart : {gpOdontograma, gpOleary}) {
        if (locateDiente(ADiente))
            chart->draw(*dm()->tbDiente);
        else if (ToothImage* image = chart->image(ADiente))
            image->setPicture(ToothPainter::basePicture());
    }
}

void TfrmDentalFormsOdon::GenerarTratamiento(int ADiente)
{
    const QList<TreatmentPlan::Line> plan = locateDiente(ADiente)
                                                ? TreatmentPlan::linesOf(*dm()->tbDiente, FAmalgama == QLatin1String("S"))
                                                : QList<TreatmentPlan::Line>();
    tvTratamiento->BeginUpdate();
    struct EndUpdate {
        GridView* grid;
        ~EndUpdate() { grid->EndUpdate(); }
    } end{tvTratamiento};
    TClientDataSet* lineas = dm()->tbDetalleTrat;
    for (lineas->First(); !lineas->Eof();) {
        if (lineas->FieldByName(QStringLiteral("DatoTecn1"))->AsInteger() == ADiente)
            lineas->Delete();
        else
            lineas->Next();
    }
    for (const TreatmentPlan::Line& l : plan)
        GenerarTratamientoDet(ADiente, l.code, l.procedure, l.description);
}

void TfrmDentalFormsOdon::acNuevoTraExecute(int ATag)
{
    TClientDataSet* lineas = dm()->tbDetalleTrat;
    const bool hayLinea = lineas->Active() && !lineas->IsEmpty();
    const int diente = hayLinea ? lineas->FieldByName(QStringLiteral("DatoTecn1"))->AsInteger() : 0;
    const int codigo = hayLinea ? lineas->FieldByName(QStringLiteral("DatoTecn2"))->AsInteger() : 0;
    // The editor is told the current line's number too (a new line numbers itself apart).
    const int item = hayLinea ? lineas->FieldByName(QStringLiteral("ItemId"))->AsInteger() : 0;
    const TRecOperation hecho =
        kTratamiento.open(*this, *lineas, TRecOperation(ATag), {QStringLiteral("ItemId=%1").arg(item)});
    // A generated line deleted by hand takes its mark off the tooth; the other lines and
    // the indices follow at the next click on it.
    if (ATag != rcDel || hecho != rcDel || !gpOdontograma->image(diente) || !locateDiente(diente))
        return;
    TClientDataSet* rows = dm()->tbDiente;
    if (const char* campo = fieldOfLine(codigo)) {
        rows->Edit();
        Odontogram::setValue(*rows, campo, 0);
        rows->Post();
    }
    DibujarDiente(diente);
}

void TfrmDentalFormsOdon::ValoradoAntecedenteClick(QLabel* AMark)
{
    AMark->setStyleSheet(QStringLiteral("color: #008000; font-weight: bold; text-decoration: none;"));
    AMark->setCursor(Qt::ArrowCursor);
    AMark->setProperty("tag", 11);
}

void TfrmDentalFormsOdon::ValidarDatosEntrada()
{
    ValidarEstomatologico(ValoradoAntecedente, ValoradoPreventiva);
    ValidarDiagnostico();
}
