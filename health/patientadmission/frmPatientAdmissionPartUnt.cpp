#include "health/patientadmission/frmPatientAdmissionPartUnt.h"

#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionGrids.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Skins.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

using FormControls::tableText;
using FormHelpers::fieldInt;
using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionPart(QObject* AOwner) { return new TfrmPatientAdmissionPart(AOwner); }

namespace {

const StayOrderKind kPart{
    .className = "TfrmPatientAdmissionPart",
    .caption = "Sala de Parto",
    .page = " Sala de Parto ",
    .group = " Ingreso a Sala Parto ",
    .formId = 64,
    .openMethod = "getParamsFormParto",
    .saveMethod = "guardarOrdenSalaParto",
    .tipoSerOt = nullptr,
    .reportCode = "PATIENTADMISSIONPART",
    .lockNoun = "La Sala de Parto",
    .stayName = "Sala de Parto",
    .exitCaption = "Dar Salida de Sala de Parto",
    .exitClass = "TfrmPatientAdmissionSPrt",
    .justification = "JustificacionSalaParto",
    .authorization = false,
};

const QString kPartograma = QStringLiteral("PATIENTADMISSIONPARTG");
const QString kFormsLibrary = QStringLiteral("MORBIDITYFORMS.BPL");
const QString kPartographClass = QStringLiteral("TfrmMorbidityFormsPrgm");
const QString kReadingClass = QStringLiteral("TfrmPatientAdmissionDilt");

// The stay order's table with the readings among the opening results, the reading and
// partograph actions under the rights, and the view in the session's "Main" skin.
const CareEventSpec& partSpec()
{
    static const CareEventSpec spec = [] {
        CareEventSpec s = stayOrderSpec(kPart);
        s.openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                         careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                         careTable(QStringLiteral("Dilatacion"), QStringLiteral("tbDetalle"), QStringLiteral("tbDetalleFldI")),
                         careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                         careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                                   QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                         careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                                   QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                         careServerTime(QStringLiteral("FechaSys"))};
        s.rights = {{.option = Opcion::MED,
                     .actions = {QStringLiteral("acEditar"), QStringLiteral("acSalida"), QStringLiteral("acLectura")}},
                    {.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno"), QStringLiteral("acDisenoP")}}};
        s.viewSkin = true;
        s.toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("acLectura"),
                     QStringLiteral("acEditarLct"), QStringLiteral("acImprimirP"), QStringLiteral("|acSalida")};
        return s;
    }();
    return spec;
}

const char* const kNumber = "#,##0.00;(#,##0.00);#";

QString shortest(TField* AField)
{
    return QString::number(AField && !AField->IsNull() ? AField->AsFloat() : 0.0, 'g', 15);
}

} // namespace

TfrmPatientAdmissionPart::TfrmPatientAdmissionPart(QObject* AOwner) : StayOrderForm(kPart, partSpec(), AOwner)
{
    acLectura = addAction(QStringLiteral("acLectura"), QStringLiteral("Nueva Lectura"), QStringLiteral("new"), 0);
    acEditarLct = addAction(QStringLiteral("acEditarLct"), QStringLiteral("Modificar Lectura"), QStringLiteral("Edit"), 1);
    acImprimirP = addAction(QStringLiteral("acImprimirP"), QStringLiteral("Imprimir Partograma"), QStringLiteral("print"), 0);
    acPreliminarP = addAction(QStringLiteral("acPreliminarP"), QStringLiteral("Vista Preliminar"), QString(), 1);
    acDisenoP = addAction(QStringLiteral("acDisenoP"), QStringLiteral("Modificar Diseño"), QString(), 2);
    // Both reading actions run the new reading's handler, which "MED" governs.
    acLectura->setExecuteHandler([this](Action&) { acLecturaExecute(0); });
    acLectura->setUpdateHandler([this](Action& a) { a.setEnabled(acLecturaEnabled()); });
    acEditarLct->setExecuteHandler([this](Action&) { acLecturaExecute(1); });
    acEditarLct->setUpdateHandler([this](Action& a) { a.setEnabled(acEditarLctEnabled()); });
    for (Action* a : {acImprimirP, acPreliminarP, acDisenoP})
        a->setExecuteHandler([this](Action& sender) { acImprimirPExecute(sender.Tag()); });
    buildReadingsPage();
}

TfrmPatientAdmissionPart::~TfrmPatientAdmissionPart()
{
    if (dsDetalle)
        dsDetalle->SetDataSet(nullptr);
}

void TfrmPatientAdmissionPart::buildReadingsPage()
{
    tsLecturas = addPage(QStringLiteral("tsLecturas"), QStringLiteral(" Lecturas Dilatación "));
    auto* page = new QVBoxLayout(tsLecturas);
    page->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Vertical, tsLecturas);
    page->addWidget(split);
    tvDatos = new GridView(split, QStringLiteral("tvDatos"));
    addGridColumns(tvDatos, {
                                {"tvDatosHorasReg", "HorasReg", "Horas Reg.", "", 60},
                                {"tvDatosItemId", "ItemId", "Id.", "", 40},
                                {"tvDatosFecha", "FechaAtn", "Fecha", "dd/mm/yyyy", 80},
                                {"tvDatosHora", "FechaAtn", "Hora", "hh:nn", 55},
                                {"tvDatosTensionArt", "TensionArt", "T.A.", "", 70},
                                {"tvDatosTemperatura", "Temperatura", "Temp. °C", kNumber, 60},
                                {"tvDatosFrecResp", "FrecResp", "Fr. Resp.", kNumber, 60},
                                {"tvDatosPulsMaterno", "PulsMaterno", "Pulso Mat.", kNumber, 60},
                                {"tvDatosFcFetal", "FcFetal", "F.C.F.", kNumber, 60},
                                {"tvDatosDilatacion", "Dilatacion", "Dilatación", kNumber, 65},
                                {"tvDatosMembranas", "Membranas", "Membrana", "", 70},
                                {"tvDatosEstacion", "Estacion", "Estación", "", 60},
                                {"tvDatosLocalizacion", "Localizacion", "Localización", "", 85},
                                {"tvDatosIntensContrac", "IntensContrac", "Intensidad", "", 85},
                                {"tvDatosPosMaterna", "PosMaterna", "Pos. Materna", "", 100},
                                {"tvDatosAltUterina", "AltUterina", "Alt.Uterina", kNumber, 65},
                                {"tvDatosModifica", "Modifica", "", "", 40},
                            });
    const struct {
        const char* column;
        const char* items;
    } coded[] = {
        {"tvDatosMembranas", "Integras=I|Rotas=R"},
        {"tvDatosLocalizacion", "Suprapúbico=SP|Sacro=S"},
        {"tvDatosIntensContrac", "+++ Fuerte=F|++ Normal=N|+ Dédbil=D"},
        {"tvDatosPosMaterna", "Lat. Derecho=LD|Lat. Izquierdo=LI|Dorsal=D|Semisentada=SS|Sentada=S|Parada o Caminado=PC"},
    };
    for (int i = 0; i < tvDatos->ColumnCount(); ++i) {
        GridColumn* c = tvDatos->Columns(i);
        const QString name = c->objectName();
        if (name == QLatin1String("tvDatosItemId") || name == QLatin1String("tvDatosModifica"))
            c->setVisible(false);
        if (name == QLatin1String("tvDatosHorasReg") || name == QLatin1String("tvDatosTensionArt"))
            c->Alignment = Qt::AlignHCenter;
        for (const auto& k : coded) {
            if (name != QLatin1String(k.column))
                continue;
            c->Kind = GridCellKind::ImageCombo;
            for (const QString& item : tableText(k.items).split(QLatin1Char('|')))
                c->ImageItems.Add(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
        }
    }
    tvDatos->setFooterVisible(true);
    tvDatos->Columns(0)->FooterSummary = {SummaryKind::Count, QStringLiteral(",0")};
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tvDatos->setDataSource(dsDetalle);

    PcForma2 = new PageControl(split, QStringLiteral("PcForma2"));
    tsPartograma = PcForma2->addSheet(QStringLiteral("tsPartograma"), QStringLiteral(" Partograma "));
    auto* partograma = new QVBoxLayout(tsPartograma);
    partograma->setContentsMargins(0, 0, 0, 0);
    FDock = new FormDock(tsPartograma);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
}

ClinicalDataModule* TfrmPatientAdmissionPart::createDataModule()
{
    ClinicalDataModule* dm = StayOrderForm::createDataModule();
    // The readings' computed fields, appended to the server's.
    dm->addDataSet({.name = QStringLiteral("tbDetalleFldI"),
                    .fields = {{QStringLiteral("TensionArt"), ftString, 20}, {QStringLiteral("HorasReg"), ftInteger}}});
    return dm;
}

void TfrmPatientAdmissionPart::readingRowBeforePost(TClientDataSet& ARow)
{
    if (TField* ta = ARow.FindField(QStringLiteral("TensionArt")))
        ta->SetValue(shortest(ARow.FindField(QStringLiteral("PresSistole"))) + QLatin1Char('/')
                     + shortest(ARow.FindField(QStringLiteral("PresDiastole"))));
    if (TField* horas = ARow.FindField(QStringLiteral("HorasReg"))) {
        TField* item = ARow.FindField(QStringLiteral("ItemId"));
        horas->SetValue((item && !item->IsNull() ? item->AsInteger() : 0) - 1);
    }
}

TClientDataSet* TfrmPatientAdmissionPart::detalleRows() const
{
    return dataset(QStringLiteral("tbDetalle"));
}

void TfrmPatientAdmissionPart::beforeOpeningCall()
{
    detalleRows()->BeforePost = readingRowBeforePost;
}

void TfrmPatientAdmissionPart::afterOpeningCall()
{
    releaseReadingHook();
}

void TfrmPatientAdmissionPart::releaseReadingHook()
{
    if (dmLocal)
        detalleRows()->BeforePost = {};
}

void TfrmPatientAdmissionPart::doCreateForm(StringList& AParams)
{
    {
        // The readings' computation is the opening's alone, also when the opening fails.
        auto release = FormHelpers::ScopeExit([this] { releaseReadingHook(); });
        StayOrderForm::doCreateForm(AParams);
    }
    dsDetalle->SetDataSet(detalleRows());
    CargarImagenes();
}

void TfrmPatientAdmissionPart::setIniParams()
{
    StayOrderForm::setIniParams();
    if (auto* button = mnAtencion->findChild<QToolButton*>(QStringLiteral("btImprimirP"))) {
        auto* menu = new QMenu(button);
        menu->addAction(acImprimirP);
        menu->addAction(acPreliminarP);
        menu->addSeparator();
        menu->addAction(acDisenoP);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    setGridParams(tvDatos);
    tsLecturas->setTabVisible(false);
    const QString skin = Skins::currentSkin() + QStringLiteral("Main");
    if (Skins::isKnown(skin))
        Skins::applyTo(PcForma2, skin);
}

void TfrmPatientAdmissionPart::ConsultarRegistro()
{
    StayOrderForm::ConsultarRegistro();
    tsLecturas->setTabVisible(true);
    pcAtencion->setActivePage(tsLecturas);
}

// ---------------------------------------------------------------- readings

bool TfrmPatientAdmissionPart::acLecturaEnabled() const
{
    return acLectura->hasExecuteHandler() && orderOpen();
}

bool TfrmPatientAdmissionPart::acEditarLctEnabled() const
{
    return acLecturaEnabled() && tvDatos->isFocusedRowDataRow();
}

void TfrmPatientAdmissionPart::acLecturaExecute(int ATag)
{
    TClientDataSet* detalle = detalleRows();
    int itemId = 0;
    if (detalle->Active() && !detalle->IsEmpty()) {
        if (ATag == 1) {
            itemId = fieldInt(detalle, QStringLiteral("ItemId"));
        } else {
            // The last reading's, the focused row left where it is.
            const int keep = detalle->RecNo();
            detalle->Last();
            itemId = fieldInt(detalle, QStringLiteral("ItemId"));
            detalle->SetRecNo(keep);
        }
    }
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId),
                      QStringLiteral("Operacion=") + QString::number(ATag),
                      QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("ItemId=") + QString::number(itemId)};
    QPointer<TfrmPatientAdmissionPart> self(this);
    TfrmBase* lectura = CreateNewForm(kPrograma, kReadingClass, &params, [self](QObject* s, StringList& r) {
        if (self)
            self->LecturaEditFinish(s, r);
    });
    if (lectura)
        lectura->showModal();
}

void TfrmPatientAdmissionPart::LecturaEditFinish(QObject*, StringList& AParams)
{
    TClientDataSet* detalle = detalleRows();
    {
        auto keep = std::exchange(detalle->BeforePost, readingRowBeforePost);
        auto restore = FormHelpers::ScopeExit([&] { detalle->BeforePost = std::move(keep); });
        UpdateRecordEdit(detalle, AParams, QStringLiteral("Lectura"), getRecOperation(AParams));
    }
    pcAtencion->setActivePage(tsLecturas);
    CargarImagenes();
}

// ---------------------------------------------------------------- partograph

void TfrmPatientAdmissionPart::CargarImagenes()
{
    FDock->release();
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId),
                      QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId"))};
    FFormCont = CreateNewForm(kFormsLibrary, kPartographClass, &params, {}, nullptr);
    if (FFormCont)
        FDock->dock(FFormCont);
}

void TfrmPatientAdmissionPart::acImprimirPExecute(int ATag)
{
    static const SpecList<CareReportData> kDataSets{{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                                                    {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                                                    {QStringLiteral("Dilataciones"), QStringLiteral("tbDetalle")},
                                                    {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}};
    FPrintingPartograph = true;
    auto clear = FormHelpers::ScopeExit([this] { FPrintingPartograph = false; });
    printRecord(kPartograma, kDataSets, ATag, false);
}

void TfrmPatientAdmissionPart::beforeReportOutput(report::Report& AReport)
{
    if (FPrintingPartograph)
        RecuperarImagenPartograma(AReport);
}

void TfrmPatientAdmissionPart::RecuperarImagenPartograma(report::Report& AReport)
{
    const report::ReportObject* picture = nullptr;
    for (const report::ReportBand& band : AReport.designTemplate().bands)
        for (const report::ReportObject& object : band.objects)
            if (object.name == QLatin1String("Partograma"))
                picture = &object;
    if (!picture || picture->type != report::ObjectType::Picture)
        return;
    QWidget* page = PcForma2->Pages(0);
    if (!page->window()->windowHandle())
        throw AppError(QStringLiteral("El partograma solo se puede imprimir con la orden en pantalla."));
    QWidget* before = pcAtencion->currentWidget();
    const bool autoFill = page->autoFillBackground();
    const QPalette palette = page->palette();
    {
        auto restore = FormHelpers::ScopeExit([&] {
            pcAtencion->setCurrentWidget(before);
            page->setAutoFillBackground(autoFill);
            page->setPalette(palette);
            PcForma2->setTabsVisible(true);
        });
        PcForma2->setTabsVisible(false);
        pcAtencion->setActivePage(tsLecturas);
        QPalette white = palette;
        white.setColor(QPalette::Window, Qt::white);
        page->setPalette(white);
        page->setAutoFillBackground(true);
        if (page->layout())
            page->layout()->activate();
        AReport.setPicture(QStringLiteral("Partograma"), page->grab().toImage().convertToFormat(QImage::Format_RGB888));
    }
    CargarImagenes();
}

// ---------------------------------------------------------------- exit

void TfrmPatientAdmissionPart::acSalidaExecute()
{
    StringList params = exitParams();
    TfrmBase* salida = CreateNewForm(kPrograma, tableText(kPart.exitClass), &params, doCloseForm);
    if (salida)
        salida->showModal();
}
