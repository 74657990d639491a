#include "health/patientadmission/frmPatientAdmissionDiltUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/ReadingRows.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

using FormControls::tableText;

namespace Dilatation {

QString progressError(double ADilatacion, double ADilatacionI, const QDateTime& AFechaAtn, const QDateTime& AFechaDiltI)
{
    if (ADilatacion < 1)
        return QStringLiteral("No se permiten dilataciones menores a 1");
    if (ADilatacion < ADilatacionI)
        return QStringLiteral("La dilatación actual no puede ser inferior a la dilatación registrada anteriormente");
    if (AFechaDiltI.isValid() && AFechaAtn.isValid() && AFechaAtn < AFechaDiltI)
        return QStringLiteral(
            "La Fecha/Hora de la lectura actual no puede ser inferior a la Fecha/Hora registrada anteriormente");
    return {};
}

} // namespace Dilatation

namespace {

enum class Kind : unsigned char { Number, Combo, Text };

struct Editor {
    const char* field;
    const char* caption;
    Kind kind = Kind::Number;
    const char* unit = nullptr;    // Number: its unit; Combo: "Caption=Code|..."
};

constexpr const char* kMembranas = "Integras=I|Rotas=R";
constexpr const char* kRuptura = "Ruptura Artificial=RAM|Ruptura Espontanea=REM";

// The reading's editors, in the order of the dialog. The server's and the local variant's
// lists differ in the presentation and the effacement.
const Editor kComunes[] = {
    {"FrecResp", "Frec. Respiratoria :", Kind::Number, "x min"},
    {"Temperatura", "Temperatura :", Kind::Number, "°C"},
    {"FrecContrac", "Frec. Contracciones :", Kind::Number, "Seg"},
    {"PresDiastole", "T.A. Diastole :", Kind::Number, "mmHg"},
    {"PresSistole", "T.A. Sistole :", Kind::Number, "mmHg"},
    {"PulsMaterno", "Pulso Materno :", Kind::Number, "lat. x min"},
    {"AltUterina", "Altura Uterina :", Kind::Number, "cm"},
    {"Dilatacion", "Dilataciones :", Kind::Number, "cm"},
    {"FCFetal", "F.C.F. :", Kind::Number, "lat. x min"},
    {"IntensContrac", "Intensidad Contracciones :", Kind::Combo, "+++   Fuerte=F|++     Normal=N|+       Debil=D"},
    {"PosMaterna", "Posición Materna :", Kind::Combo,
     "Lateral Derecho=LD|Lateral Izquierdo=LI|Dorsal=D|Semisentada=SS|Sentada=S|Parada o caminando=PC"},
    {"Membranas", "Membranas :", Kind::Combo, kMembranas},
    {"Localizacion", "Localización Contracciones :", Kind::Combo, "Suprapúbico=SP|Sacro=S"},
    {"Estacion", "Estación :", Kind::Combo, "-3=-3|-2=-2|-1=-1|0=0|+1=1|+2=2|+3=3"},
};
const Editor kServidor[] = {
    {"RupturaMemb", "Ruptura Membranas :", Kind::Combo, kRuptura},
    {"Borramiento", "Borramiento :", Kind::Number},
    {"VariedadPs", "Variedad de Posición :", Kind::Combo,
     "Occípito Sacra=OS|Occípito Púbica=OP|Occípito Ilíaca Izquierda Transverso=OIIT|"
     "Occípito Ilíaca Izquierda Posterior=OIIP|Occípito Ilíaca Izquierda Anterior=OIIA|"
     "Occípito Ilíaca Derecha Transverso=OIDT|Occípito Ilíaca Derecha Posterior=OIDP|"
     "Occípito Ilíaca Derecha Anterior=OIDA"},
};
const Editor kLocal[] = {
    {"Borramiento", "Borramiento :", Kind::Combo, "Si=S|No=N"},
};

// The reading's layout when its caller or the server sends none.
QList<TFieldDef> readingFields(bool ALocal)
{
    QList<TFieldDef> f = {{QStringLiteral("IngresoId"), ftInteger},  {QStringLiteral("NovedadId"), ftInteger},
                          {QStringLiteral("ItemId"), ftInteger},     {QStringLiteral("FechaAtn"), ftDateTime}};
    for (const Editor& e : kComunes)
        f.append({tableText(e.field), e.kind == Kind::Number ? ftFloat : ftString, e.kind == Kind::Number ? 0 : 10});
    for (const Editor& e : ALocal ? std::span<const Editor>(kLocal) : std::span<const Editor>(kServidor))
        f.append({tableText(e.field), e.kind == Kind::Number ? ftFloat : ftString, e.kind == Kind::Number ? 0 : 10});
    f.append({QStringLiteral("Descripcion"), ftMemo});
    if (ALocal) {
        f.append({QStringLiteral("HoraAtn"), ftDateTime});
        f.append({QStringLiteral("NombreUsr"), ftString, 80});
    }
    return f;
}

void makeLayout(TClientDataSet& ARow, const QList<TFieldDef>& AFields)
{
    ARow.Close();
    ARow.FieldDefs().Clear();
    for (const TFieldDef& f : AFields)
        ARow.FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    ARow.CreateDataSet();
}

void setIfPresent(TClientDataSet& ARow, const QString& AField, const QVariant& AValue)
{
    if (TField* f = ARow.FindField(AField))
        f->SetValue(AValue);
}

// The dialog both variants share: the page of editors in two columns, the date and time
// boxes, the observation and the buttons; the reading is the data module's tbDetalle.
class DilatationDialog : public TfrmBase {
public:
    DilatationDialog(const QString& AClass, bool ALocal, QObject* AOwner) : TfrmBase(AOwner), FLocalVariant(ALocal)
    {
        QVBoxLayout* v = nullptr;
        tsRegistro = ReadingRows::addRecordPage(*this, AClass, QStringLiteral("Lectura Dilatación"),
                                                QStringLiteral(" Lectura Dilatación "), v);
        auto* grid = new QGridLayout(tsRegistro);
        int slot = 0;
        const auto place = [&](const QString& caption, QWidget* box, const QString& unit = {}) {
            const int row = slot / 2, col = (slot % 2) * 3;
            auto* label = new QLabel(caption, tsRegistro);
            label->setBuddy(box);
            grid->addWidget(label, row, col, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(box, row, col + 1);
            if (!unit.isEmpty())
                grid->addWidget(new QLabel(unit, tsRegistro), row, col + 2);
            ++slot;
        };
        place(QStringLiteral("Fecha / Hora :"),
              ReadingRows::addTakenBoxes(tsRegistro, QStringLiteral("dbFechaAtn"), QStringLiteral("dbHoraAtn"), dbFechaAtn,
                                         dbHoraAtn));
        if (!FLocalVariant) {
            lbGestante = new QLabel(tsRegistro);
            lbGestante->setObjectName(QStringLiteral("lbGestante"));
            place(QStringLiteral("Gestante :"), lbGestante);
        } else {
            ++slot;
        }
        const auto add = [&](const Editor& e) {
            const QString name = QStringLiteral("db") + tableText(e.field);
            QWidget* box = nullptr;
            QString unit;
            if (e.kind == Kind::Number) {
                auto* calc = new CalcEdit(tsRegistro, name);
                calc->setDisplayFormat(QStringLiteral("0.##"));
                box = calc;
                unit = tableText(e.unit);
            } else {
                auto* combo = new ImageComboBox(tsRegistro, name);
                FormControls::addCodedItems(combo, tableText(e.unit));
                box = combo;
            }
            FEditors.append({box, tableText(e.field)});
            place(tableText(e.caption), box, unit);
        };
        for (const Editor& e : kComunes)
            add(e);
        for (const Editor& e : FLocalVariant ? std::span<const Editor>(kLocal) : std::span<const Editor>(kServidor))
            add(e);
        const int row = (slot + 1) / 2;
        dbDescripcion = new Memo(tsRegistro, QStringLiteral("dbDescripcion"));
        FEditors.append({dbDescripcion, QStringLiteral("Descripcion")});
        auto* lbObs = new QLabel(QStringLiteral("Observación :"), tsRegistro);
        lbObs->setBuddy(dbDescripcion);
        grid->addWidget(lbObs, row, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(dbDescripcion, row, 1, 1, 5);
        grid->setRowStretch(row, 1);

        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        setFocusCtl(dbFechaAtn);
        resize(760, 520);
    }

    ~DilatationDialog() override { dsDetalle->SetDataSet(nullptr); }

    virtual void btAceptarClick() = 0;

    TdmPatientAdmission* dmLocal = nullptr;
    int FIngresoId = 0;
    int FNovedadId = 0;
    TRecOperation FOperation = rcAdd;
    TabSheet* tsRegistro = nullptr;
    DateEdit* dbFechaAtn = nullptr;
    TimeEdit* dbHoraAtn = nullptr;
    QLabel* lbGestante = nullptr;
    Memo* dbDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsDetalle = nullptr;

protected:
    template <class T>
    T* editor(const char* AField) const
    {
        return findChild<T*>(QStringLiteral("db") + QString::fromLatin1(AField));
    }

    // Closes the module's connection when the call's block ends, however it ends.
    struct Closing {
        TdmPatientAdmission* dm;
        ~Closing()
        {
            if (dm->svrCont)
                dm->svrCont->CloseConexion();
        }
    };

    void startSession()
    {
        dmLocal = new TdmPatientAdmission(this);
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm);
    }

    // Binds the editors to the reading's fields it has.
    void bindEditors()
    {
        TClientDataSet* row = dmLocal->tbDetalle;
        dsDetalle->SetDataSet(row);
        for (const auto& [box, field] : FEditors)
            if (row->Active() && row->FindField(field))
                if (DataEditor* e = DataEditor::of(box))
                    e->setDataBinding(dsDetalle, field);
    }

    // The reading put in edit, and the date and time boxes as one date-time.
    QDateTime editReading()
    {
        TClientDataSet* row = dmLocal->tbDetalle;
        if (row->IsEmpty())
            row->Append();
        else if (row->State() == dsBrowse)
            row->Edit();
        return takenAt();
    }

    // The date and time boxes as one date-time (invalid without a date).
    QDateTime takenAt() const
    {
        return ReadingRows::takenAt(*dbFechaAtn, *dbHoraAtn);
    }

    void requireObservation()
    {
        if (dbDescripcion->Text().trimmed().isEmpty())
            RaiseException(dbDescripcion, QStringLiteral("No se ha especificado la descripción de la Atención realizada"));
    }

    void requireDate()
    {
        if (dbFechaAtn->isNull())
            RaiseException(dbFechaAtn, QStringLiteral("No se ha especificado la fecha de la Atención"));
    }

    static QDateTime sysTime(TClientDataSet& ATrabajo)
    {
        if (ATrabajo.Active() && !ATrabajo.IsEmpty())
            if (TField* f = ATrabajo.FindField(QStringLiteral("FechaSys")))
                return f->AsDateTime();
        return {};
    }

    const bool FLocalVariant;
    QList<std::pair<QWidget*, QString>> FEditors;
};

// ---------------------------------------------------------------- the server's reading

class TfrmPatientAdmissionDilt : public DilatationDialog {
public:
    explicit TfrmPatientAdmissionDilt(QObject* AOwner) : DilatationDialog(QStringLiteral("TfrmPatientAdmissionDilt"), false, AOwner)
    {
        editor<ImageComboBox>("Membranas")->OnChange = [this] { membranesChanged(); };
    }

    void doCreateForm(StringList& AParams) override
    {
        startSession();
        FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
        FNovedadId = AParams.values(QStringLiteral("NovedadId")).trimmed().toInt();
        FItemId = AParams.values(QStringLiteral("ItemId")).trimmed().toInt();
        FHistoriaId = AParams.values(QStringLiteral("HistoriaId")).trimmed().toInt();
        FOperation = getRecOperation(AParams);
        TClientDataSet* row = dmLocal->tbDetalle;
        TClientDataSet* gestacion = dmLocal->tbDatosForm;
        {
            Closing close{dmLocal};
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getLecturaDilatacion"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            call->AddParam(QStringLiteral("ItemId"), FItemId);
            call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
            call->getDataSet(row);
            dmLocal->tbTrabajo->Close();
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("FechaSys"), false);
            gestacion->Close();
            call->getDataSet(gestacion, nullptr, QStringLiteral("Gestacion"), false);
        }
        dmLocal->FFechaSys = sysTime(*dmLocal->tbTrabajo);
        double previas = 0;
        if (gestacion->Active() && !gestacion->IsEmpty())
            if (TField* f = gestacion->FindField(QStringLiteral("ValorNum")))
                previas = f->AsFloat();
        lbGestante->setText(previas < 1 ? QStringLiteral("Nulipara") : QStringLiteral("Multipara"));

        if (!row->Active() || !row->FindField(QStringLiteral("FechaAtn")))
            makeLayout(*row, readingFields(false));
        if (FOperation == rcAdd)
            newReading();
        if (!row->IsEmpty())
            ReadingRows::showTaken(*row, QStringLiteral("FechaAtn"), *dbFechaAtn, *dbHoraAtn);
        bindEditors();
        if (FMembranasLocked)
            for (const char* f : {"Membranas", "RupturaMemb"})
                editor<QWidget>(f)->setEnabled(false);
        membranesChanged();
    }

    void btAceptarClick() override
    {
        VerificarOnExits();
        TClientDataSet* row = dmLocal->tbDetalle;
        const QDateTime at = editReading();
        row->FieldByName(QStringLiteral("FechaAtn"))->SetValue(at.isValid() ? QVariant(at) : QVariant());
        row->Post();
        requireDate();
        requireObservation();
        auto* estacion = editor<ImageComboBox>("Estacion");
        if (estacion->editValue().toString().isEmpty())
            RaiseException(estacion, QStringLiteral("No se ha especificado Estación"));
        TField* dilatacion = row->FindField(QStringLiteral("Dilatacion"));
        const QString error =
            Dilatation::progressError(dilatacion && !dilatacion->IsNull() ? dilatacion->AsFloat() : 0, DilatacionI, at, FechaDiltI);
        if (!error.isEmpty())
            RaiseException(error.startsWith(QLatin1String("La Fecha")) ? static_cast<QWidget*>(dbFechaAtn)
                                                                      : editor<QWidget>("Dilatacion"),
                           error);
        TClientDataSet* trabajo =
            ReadingRows::sendRow(*dmLocal, QStringLiteral("ActualizarLecturaDilatacion"), *row, int(FOperation));
        ReadingRows::handBack(*this, trabajo, int(FOperation));
    }

    int FItemId = 0;
    int FHistoriaId = 0;
    double DilatacionI = 0;
    QDateTime FechaDiltI;

private:
    // A new reading after the last one: its membranes, rupture, maternal position and
    // presentation carried over, its dilatation and time the floor of the new one.
    void newReading()
    {
        TClientDataSet* row = dmLocal->tbDetalle;
        QVariantMap kept;
        if (!row->IsEmpty()) {
            row->First();
            for (const char* name : {"Membranas", "RupturaMemb", "PosMaterna", "VariedadPs"})
                if (TField* f = row->FindField(QString::fromLatin1(name)))
                    kept.insert(QString::fromLatin1(name), f->Value());
            if (TField* f = row->FindField(QStringLiteral("Dilatacion")); f && !f->IsNull())
                DilatacionI = f->AsFloat();
            if (TField* f = row->FindField(QStringLiteral("FechaAtn")); f && !f->IsNull())
                FechaDiltI = f->AsDateTime();
        }
        row->EmptyDataSet();
        row->Append();
        setIfPresent(*row, QStringLiteral("IngresoId"), FIngresoId);
        setIfPresent(*row, QStringLiteral("NovedadId"), FNovedadId);
        setIfPresent(*row, QStringLiteral("FechaAtn"), dmLocal->FFechaSys.isValid() ? QVariant(dmLocal->FFechaSys) : QVariant());
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            setIfPresent(*row, it.key(), it.value());
        row->Post();
        FMembranasLocked = kept.value(QStringLiteral("Membranas")).toString() == QLatin1String("R");
    }

    // Ruptured membranes ask how; intact ones have no rupture.
    void membranesChanged()
    {
        auto* membranas = editor<ImageComboBox>("Membranas");
        const QString value = membranas->editValue().toString();
        if (membranas->isEnabled())
            editor<QWidget>("RupturaMemb")->setEnabled(value == QLatin1String("R"));
        TClientDataSet* row = dmLocal ? dmLocal->tbDetalle : nullptr;
        TField* ruptura = row && row->Active() ? row->FindField(QStringLiteral("RupturaMemb")) : nullptr;
        if (value == QLatin1String("I") && ruptura && !ruptura->IsNull() && !ruptura->AsString().isEmpty()) {
            if (row->State() == dsBrowse)
                row->Edit();
            ruptura->Clear();
        }
    }

    bool FMembranasLocked = false;
};

// ---------------------------------------------------------------- the caller's reading

class TfrmPatientAdmissionDltE : public DilatationDialog {
public:
    explicit TfrmPatientAdmissionDltE(QObject* AOwner) : DilatationDialog(QStringLiteral("TfrmPatientAdmissionDltE"), true, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        startSession();
        FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
        FNovedadId = AParams.values(QStringLiteral("NovedadId")).trimmed().toInt();
        FOperation = getRecOperation(AParams);
        TClientDataSet* row = dmLocal->tbDetalle;
        if (TClientDataSet* detalle = getClientDataSet(AParams, QStringLiteral("Detalle")); detalle && detalle->Active()) {
            detalle->First();
            CopyClientDataSet(detalle, row, true);
        }
        if (!row->Active() || !row->FindField(QStringLiteral("FechaAtn")))
            makeLayout(*row, readingFields(true));
        {
            Closing close{dmLocal};
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsProcItemNovedad"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"));
            call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("Novedad"), false);
            dmLocal->tbTrabajo->Close();
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("FechaSys"), false);
        }
        dmLocal->FFechaSys = sysTime(*dmLocal->tbTrabajo);
        if (FOperation == rcAdd) {
            row->EmptyDataSet();
            row->Append();
            setIfPresent(*row, QStringLiteral("IngresoId"), FIngresoId);
            setIfPresent(*row, QStringLiteral("NovedadId"), FNovedadId);
            if (dmLocal->FFechaSys.isValid()) {
                setIfPresent(*row, QStringLiteral("FechaAtn"), QDateTime(dmLocal->FFechaSys.date(), QTime(0, 0)));
                setIfPresent(*row, QStringLiteral("HoraAtn"), dmLocal->FFechaSys);
            }
            if (TdmBase* session = dmData())
                setIfPresent(*row, QStringLiteral("NombreUsr"), session->sessionText(QStringLiteral("NombreUsr")));
            row->Post();
        }
        row->First();
        if (!row->IsEmpty()) {
            if (TField* f = row->FindField(QStringLiteral("FechaAtn")); f && !f->IsNull())
                dbFechaAtn->setDate(QDateTime(f->AsDateTime().date(), QTime(0, 0)));
            if (TField* f = row->FindField(QStringLiteral("HoraAtn")); f && !f->IsNull())
                dbHoraAtn->setEditValue(f->AsDateTime());
        }
        bindEditors();
    }

    // Hands the reading back as "Atencion"; the caller keeps it.
    void btAceptarClick() override
    {
        VerificarOnExits();
        requireObservation();
        requireDate();
        TClientDataSet* row = dmLocal->tbDetalle;
        const QDateTime at = editReading();
        row->FieldByName(QStringLiteral("FechaAtn"))->SetValue(QDateTime(at.date(), QTime(0, 0)));
        setIfPresent(*row, QStringLiteral("HoraAtn"), at);
        row->Post();
        Results().clear();
        AddResultParam(QStringLiteral("Atencion"), row);
        AddResultParam(QStringLiteral("Operacion"), int(FOperation));
        Close(mrOk);
    }
};

} // namespace

TfrmBase* newTfrmPatientAdmissionDilt(QObject* AOwner) { return new TfrmPatientAdmissionDilt(AOwner); }
TfrmBase* newTfrmPatientAdmissionDltE(QObject* AOwner) { return new TfrmPatientAdmissionDltE(AOwner); }
