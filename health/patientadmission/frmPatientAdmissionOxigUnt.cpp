// The oxygen given to an admitted patient: "Administración de Oxigeno" lists each
// administration (delivery system, flow, start and end, the litres given, who started and
// who finished it) with the litres' total; "Administración de Oxigeno" the dialog opens a
// new administration (announced to the server first), finishes or corrects one, computing
// the litres from the flow and the minutes between start and end, with the vital signs at
// the time. The server keeps them (getAdminOxigeno, getAdminOxigenoPend,
// getAdminOxigenoParam, ActualizarAdminOxigeno).
#include "health/patientadmission/frmPatientAdmissionOxigUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/ReadingListForm.h"
#include "health/formengine/ReadingRows.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

using FormControls::tableText;

namespace oxig {

constexpr const char* kFecha = "dd/mm/yyyy hh:nn";

const ReadingListColumn kColumnas[] = {
    {"Sistema", "NombreSist"},
    {"Litros x Min", "LitrosXMin", false, kReadingNumber},
    {"Fecha Inicial", "FechaIni", false, kFecha, nullptr, nullptr, true},
    {"Fecha Final", "FechaFin", false, kFecha, nullptr, nullptr, true},
    {"Litros Admon", "Litros", false, kReadingNumber},
    {"Inicia administración", "NombreUsr"},
    {"Finaliza administración", "NombreUsrFin"},
};

const ReadingListSpec kOxig{
    .className = "TfrmPatientAdmissionOxig", .caption = "Administración de Oxigeno",
    .pageCaption = " Suministro de Oxigeno ", .recordClass = "TfrmPatientAdmissionOxiA",
    .recordLibrary = "PATIENTADMISSION.BPL", .dataModule = newReadingData<TdmPatientAdmission>,
    .newCaption = "Nueva Lectura", .modifyCaption = "Modificar Suministro", .viewCaption = "Modificar Registro",
    .viewAction = "acModificarReg", .columns = kColumnas, .reportCode = "PATIENTADMISSIONOXIG",
    .loadMethod = "getAdminOxigeno", .keyField = "ItemId", .resultName = "Lectura", .viewImage = "edit",
    .newNeedsRight = false};

// The list: a new administration is announced to the server before its dialog opens;
// "Modificar Suministro" finishes or corrects the current one, the hidden "Modificar
// Registro" opens it as it was recorded.
class TfrmPatientAdmissionOxig : public ReadingListForm {
public:
    explicit TfrmPatientAdmissionOxig(QObject* AOwner) : ReadingListForm(kOxig, AOwner)
    {
        for (int i = 0; i < tvDatos->ColumnCount(); ++i)
            if (GridColumn* c = tvDatos->Columns(i); c->objectName() == QLatin1String("tvDatosLitros"))
                c->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0.00")};
    }

protected:
    void createActions() override
    {
        ReadingListForm::createActions();
        acNuevo->setIconText(QStringLiteral("Nueva Administración"));
        acImprimir->setText(QStringLiteral("Imprimir"));
        if (auto* hidden = findChild<QToolButton*>(QStringLiteral("btModificarReg")))
            hidden->setVisible(false);
        for (Action* a : {acNuevo, acEditar, acVer})
            a->setExecuteHandler([this](Action& act) { openEntry(act.Tag()); });
        acEditar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
        acVer->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && acNuevo->hasExecuteHandler() && GridHaveRecords(tvDatos)
                         && str(QStringLiteral("tbIngreso"), QStringLiteral("Estado")) == QLatin1String("AC"));
        });
        tvDatos->OnCellDblClick = nullptr;
    }

private:
    void openEntry(int ATag)
    {
        ClinicalDataModule* local = dm();
        if (ATag == 0) {
            auto close = FormHelpers::ScopeExit([local] {
                if (local->svrCont)
                    local->svrCont->CloseConexion();
            });
            TClientDataSet* trabajo = local->dataset(QStringLiteral("tbTrabajo"));
            TTCPClientCall call(*local->svrCont, QStringLiteral("getAdminOxigenoPend"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            trabajo->Close();
            call->getDataSet(trabajo);
        }
        TClientDataSet* rows = local->dataset(QStringLiteral("tbDetalle"));
        TField* item = rows->Active() && !rows->IsEmpty() ? rows->FindField(QStringLiteral("ItemId")) : nullptr;
        StringList params;
        params.setValue(QStringLiteral("Operacion"), QString::number(ATag));
        params.setValue(QStringLiteral("IngresoId"), QString::number(FIngresoId));
        params.setValue(QStringLiteral("ItemId"), item ? item->AsString() : QStringLiteral("0"));
        QPointer<TfrmPatientAdmissionOxig> self(this);
        TProcFrmBase finish = [self](QObject*, StringList& AResults) {
            if (self)
                self->recordClosed(AResults);
        };
        if (TfrmBase* entry = CreateNewForm(tableText(kOxig.recordLibrary), tableText(kOxig.recordClass), &params,
                                            std::move(finish)))
            entry->showModal();
        if (self)
            updateActions();
    }
};

// ---------------------------------------------------------------- the entry form

struct Number {
    const char* name;
    const char* field;
    const char* caption;
};

const Number kSignos[] = {
    {"dbFrecCard", "FrecCard", "Frec. Cardiaca :"},
    {"dbFrecResp", "FrecResp", "Frec. Respiratoria :"},
    {"dbOximetria", "Oximetria", "Oximetría :"},
    {"dbPresSist", "PresSist", "Presión Arterial Sístole :"},
    {"dbPresDias", "PresDias", "Presión Arterial Diástole :"},
};

class TfrmPatientAdmissionOxiA : public TfrmBase {
public:
    explicit TfrmPatientAdmissionOxiA(QObject* AOwner) : TfrmBase(AOwner)
    {
        QVBoxLayout* v = nullptr;
        tsRegistro = ReadingRows::addRecordPage(*this, QStringLiteral("TfrmPatientAdmissionOxiA"),
                                                QStringLiteral("Administración de Oxigeno"),
                                                QStringLiteral(" Sistema de Administración "), v);
        auto* page = new QVBoxLayout(tsRegistro);

        auto* admon = new QGroupBox(QStringLiteral(" Administración"), tsRegistro);
        admon->setObjectName(QStringLiteral("gbAdministracion"));
        auto* ga = new QGridLayout(admon);
        int row = 0;
        auto place = [&row](QGridLayout* grid, QWidget* parent, const QString& caption, QWidget* box) {
            auto* label = new QLabel(caption, parent);
            label->setBuddy(box);
            grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(box, row++, 1);
        };
        cbSistema = new ImageComboBox(admon, QStringLiteral("cbSistema"));
        place(ga, admon, QStringLiteral("Sistema :"), cbSistema);
        dbLitrosXMin = new CalcEdit(admon, QStringLiteral("dbLitrosXMin"));
        dbLitrosXMin->setDisplayFormat(QStringLiteral("#,##0.###"));
        place(ga, admon, QStringLiteral("Litros / Minuto :"), dbLitrosXMin);
        auto dayAndTime = [&](const QString& caption, const QString& day, const QString& time, DateEdit*& d, TimeEdit*& t) {
            place(ga, admon, caption, ReadingRows::addTakenBoxes(admon, day, time, d, t));
        };
        dayAndTime(QStringLiteral("Fecha Hora Inicio :"), QStringLiteral("dbFechaIni"), QStringLiteral("dbHoraIni"), dbFechaIni,
                   dbHoraIni);
        dayAndTime(QStringLiteral("Fecha Hora Fin :"), QStringLiteral("dbFechaFin"), QStringLiteral("dbHoraFin"), dbFechaFin,
                   dbHoraFin);
        dbLitros = new CalcEdit(admon, QStringLiteral("dbLitros"));
        dbLitros->setDisplayFormat(QStringLiteral("#,##0.###"));
        dbLitros->setReadOnly(true);   // computed from the flow and the minutes
        place(ga, admon, QStringLiteral("Litros Administrados :"), dbLitros);
        page->addWidget(admon);

        auto* signos = new QGroupBox(QStringLiteral("Signos Vitales"), tsRegistro);
        signos->setObjectName(QStringLiteral("gbSignos"));
        auto* gs = new QGridLayout(signos);
        row = 0;
        // The patient's current state follows the oximetry, before the pressures.
        for (const Number& n : kSignos) {
            if (QLatin1String(n.name) == QLatin1String("dbPresSist")) {
                dbEstadoAct = new Memo(signos, QStringLiteral("dbEstadoAct"));
                place(gs, signos, QStringLiteral("Estado Actual :"), dbEstadoAct);
            }
            auto* box = new CalcEdit(signos, tableText(n.name));
            box->setDisplayFormat(QStringLiteral("0.###"));
            place(gs, signos, tableText(n.caption), box);
        }
        page->addWidget(signos, 1);

        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
        for (QWidget* w : std::initializer_list<QWidget*>{dbFechaIni, dbHoraIni, dbFechaFin, dbHoraFin})
            FormControls::onChange(w, this, [this] { CalcularLitros(); });
        resize(460, 560);
    }

    ~TfrmPatientAdmissionOxiA() override { dsNovedad->SetDataSet(nullptr); }

    TdmPatientAdmission* dmLocal = nullptr;
    int FIngresoId = 0;
    int FItemId = 0;
    int FOperacion = 0;   // as the list asked: 0 new, 1 modify, 2 delete, 6 the record as recorded
    QDateTime FFechaSys;
    TabSheet* tsRegistro = nullptr;
    ImageComboBox* cbSistema = nullptr;
    CalcEdit* dbLitrosXMin = nullptr;
    DateEdit* dbFechaIni = nullptr;
    TimeEdit* dbHoraIni = nullptr;
    DateEdit* dbFechaFin = nullptr;
    TimeEdit* dbHoraFin = nullptr;
    CalcEdit* dbLitros = nullptr;
    Memo* dbEstadoAct = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsNovedad = nullptr;

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmPatientAdmission(this);
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm);
        FOperacion = AParams.values(QStringLiteral("Operacion")).trimmed().toInt();
        FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
        FItemId = AParams.values(QStringLiteral("ItemId")).trimmed().toInt();
        TClientDataSet* novedad = dmLocal->tbNovedad;
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        ReadingRows::load(*dmLocal, QStringLiteral("getAdminOxigenoParam"), FIngresoId, QStringLiteral("ItemId"), FItemId,
                          [this, trabajo](TTCPClient& ACall) {
                              trabajo->Close();
                              ACall.getDataSet(trabajo, nullptr, QStringLiteral("Sistemas"), false);
                              FillImageComboBox(cbSistema->Items(), trabajo, QStringLiteral("Nombre"), QStringLiteral("Codigo"));
                              trabajo->Close();
                              ACall.getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false);
                              if (trabajo->Active() && !trabajo->IsEmpty())
                                  if (TField* f = trabajo->FindField(QStringLiteral("FechaSys")))
                                      FFechaSys = f->AsDateTime();
                          });
        if (!FFechaSys.isValid())
            FFechaSys = QDateTime::currentDateTime();
        if (FOperacion == rcAdd) {
            nuevaAdministracion();
        } else if (FOperacion == rcDel) {
            setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
            setControlEnabled(tsRegistro, false);
        }
        showTimes();
        dsNovedad->SetDataSet(novedad);
        bind(cbSistema, "Sistema");
        bind(dbLitrosXMin, "LitrosXMin");
        bind(dbFechaIni, "FechaIni");
        bind(dbFechaFin, "FechaFin");
        bind(dbLitros, "Litros");
        bind(dbEstadoAct, "EstadoAct");
        for (const Number& n : kSignos)
            bind(findChild<QWidget*>(tableText(n.name)), n.field);
        if (FOperacion == 6)
            FOperacion = rcMod;   // the record as recorded, saved as a modification
        else if (FOperacion == rcMod) {
            setFocusCtl(dbFechaFin);
            return;
        }
        setFocusCtl(findChild<QWidget*>(QStringLiteral("dbFrecCard")));
    }

    // Litros := the whole minutes between start and end, without sign, x the flow.
    void CalcularLitros()
    {
        TClientDataSet* novedad = dmLocal ? dmLocal->tbNovedad : nullptr;
        TField* litros = novedad && novedad->Active() ? novedad->FindField(QStringLiteral("Litros")) : nullptr;
        if (!litros || dbFechaIni->isNull() || dbFechaFin->isNull())
            return;
        double flujo = 0;
        if (!FormControls::numberValue(dbLitrosXMin, flujo))
            flujo = 0;
        const QDateTime inicio = ReadingRows::takenAt(*dbFechaIni, *dbHoraIni);
        const qint64 minutos = std::llabs(inicio.secsTo(ReadingRows::takenAt(*dbFechaFin, *dbHoraFin))) / 60;
        const double valor = double(minutos) * flujo;
        if (!litros->IsNull() && litros->AsFloat() == valor)
            return;
        if (novedad->State() == dsBrowse)
            novedad->Edit();
        litros->SetValue(valor);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        if (FormControls::valueText(cbSistema).isEmpty())
            RaiseException(cbSistema, QStringLiteral("No se ha especificado el sistema de administración"));
        // A negative flow is no flow: it would record negative litres given.
        double flujo = 0;
        if (!FormControls::numberValue(dbLitrosXMin, flujo) || flujo <= 0)
            RaiseException(dbLitrosXMin, QStringLiteral("No se ha especificado los litros para la administración"));
        if (dbFechaIni->isNull())
            RaiseException(dbFechaIni, QStringLiteral("No se ha especificado la fecha y hora inicial"));
        if (dbFechaFin->isNull())
            RaiseException(dbFechaFin, QStringLiteral("No se ha especificado la fecha y hora Final"));
        CalcularLitros();
        TClientDataSet* novedad = dmLocal->tbNovedad;
        const QDateTime inicio = ReadingRows::takenAt(*dbFechaIni, *dbHoraIni);
        const QDateTime fin = ReadingRows::takenAt(*dbFechaFin, *dbHoraFin);
        if (novedad->State() == dsBrowse)
            novedad->Edit();
        novedad->FieldByName(QStringLiteral("FechaIni"))->SetValue(inicio);
        novedad->FieldByName(QStringLiteral("FechaFin"))->SetValue(fin);
        novedad->Post();
        if (inicio > fin)
            RaiseException(dbFechaFin, QStringLiteral("La fecha final no puede ser inferior a la fecha inicial"));

        TClientDataSet* trabajo = ReadingRows::sendRow(*dmLocal, QStringLiteral("ActualizarAdminOxigeno"), *novedad, FOperacion);
        ReadingRows::handBack(*this, trabajo, FOperacion);
    }

private:
    void bind(QWidget* AEditor, const char* AField)
    {
        TClientDataSet* novedad = dmLocal->tbNovedad;
        if (novedad->Active() && novedad->FindField(QString::fromLatin1(AField)))
            if (auto* editor = DataEditor::of(AEditor))
                editor->setDataBinding(dsNovedad, QString::fromLatin1(AField));
    }

    // The time boxes show the times of the record's start and end.
    void showTimes()
    {
        TClientDataSet* novedad = dmLocal->tbNovedad;
        const std::pair<const char*, TimeEdit*> times[] = {{"FechaIni", dbHoraIni}, {"FechaFin", dbHoraFin}};
        for (const auto& [field, box] : times) {
            TField* f = novedad->Active() ? novedad->FindField(QString::fromLatin1(field)) : nullptr;
            if (f && !f->IsNull())
                box->setEditValue(f->AsDateTime());
        }
    }

    // An empty record of the admission starting and ending at the server's time. A reply
    // without the record's layout gets one of the fields the dialog edits.
    void nuevaAdministracion()
    {
        TClientDataSet* row = dmLocal->tbNovedad;
        if (!row->Active() || !row->FindField(QStringLiteral("FechaIni"))) {
            row->Close();
            row->FieldDefs().Clear();
            for (const char* name : {"ItemId", "IngresoId"})
                row->FieldDefs().Add(QString::fromLatin1(name), ftInteger);
            row->FieldDefs().Add(QStringLiteral("Sistema"), ftString, 10);
            for (const char* name : {"FechaIni", "FechaFin"})
                row->FieldDefs().Add(QString::fromLatin1(name), ftDateTime);
            for (const char* name : {"LitrosXMin", "Litros", "FrecCard", "FrecResp", "Oximetria", "PresSist", "PresDias"})
                row->FieldDefs().Add(QString::fromLatin1(name), ftFloat);
            row->FieldDefs().Add(QStringLiteral("EstadoAct"), ftMemo);
            row->CreateDataSet();
        }
        row->EmptyDataSet();
        row->Append();
        row->FieldByName(QStringLiteral("IngresoId"))->SetValue(FIngresoId);
        row->FieldByName(QStringLiteral("ItemId"))->SetValue(0);
        row->FieldByName(QStringLiteral("FechaIni"))->SetValue(FFechaSys);
        row->FieldByName(QStringLiteral("FechaFin"))->SetValue(FFechaSys);
        row->Post();
    }
};

} // namespace oxig

TfrmBase* newTfrmPatientAdmissionOxig(QObject* AOwner)
{
    return new oxig::TfrmPatientAdmissionOxig(AOwner);
}

TfrmBase* newTfrmPatientAdmissionOxiA(QObject* AOwner)
{
    return new oxig::TfrmPatientAdmissionOxiA(AOwner);
}
