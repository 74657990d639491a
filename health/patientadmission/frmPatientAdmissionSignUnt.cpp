// The nurses' vital-signs readings of an admission: "Lectura Signos Vitales" lists them
// (the engine's reading list: new readings with "AMD", corrections by their author within
// a day of the server's time), with the mean arterial pressure of each row and the
// admission's weight and height for the print; "Signos Vitales" adds, modifies or deletes
// one reading, showing its mean arterial pressure and computing its body-mass index. The
// server keeps the readings (getSignosVitalesIngreso, getLecturaSignosVitales,
// ActualizarLecturaSignos).
#include "health/patientadmission/frmPatientAdmissionSignUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/ReadingListForm.h"
#include "health/formengine/ReadingRows.h"
#include "health/formengine/scales/Scales.h"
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

using FormControls::tableText;

namespace sign {


// ---------------------------------------------------------------- the list

const ReadingListColumn kColumnas[] = {
    {"Fecha de la Toma", "FechaToma", true},
    {"Temp (C°)", "Temperatura", false, kReadingNumber},
    {"Frec. Card.", "FrecCard", false, kReadingNumber},
    {"FetoCardia", "FetoCardia", false, kReadingNumber},
    {"Frec. Resp.", "FrecResp", false, kReadingNumber},
    {"Sistole", "PresSist", false, kReadingNumber},
    {"Diastole", "PresDias", false, kReadingNumber},
    {"P.A.M.", "PresMed", false, kReadingNumber},
    {"Oximetria", "Oximetria", false, kReadingNumber},
    {"Peso", "Peso", false, kReadingNumber},
    {"Talla", "Talla", false, kReadingNumber},
    {"IMC", "IndiceMC", false, kReadingNumber},
    {"Lectura tomada por", "NombreUsr"},
};

double number(TClientDataSet& ARows, const char* AField)
{
    TField* f = ARows.FindField(QString::fromLatin1(AField));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Each row with both pressures above 0 gets its mean arterial pressure.
void meanPressures(TClientDataSet& ARows)
{
    TField* media = ARows.FindField(QStringLiteral("PresMed"));
    if (!ARows.Active() || !media)
        return;
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        const double s = number(ARows, "PresSist");
        const double d = number(ARows, "PresDias");
        if (s > 0 && d > 0) {
            ARows.Edit();
            media->SetValue(Scales::meanArterialPressure(s, d));
            ARows.Post();
        }
    }
    ARows.First();
}

void listLoaded(ReadingListForm& AList, TTCPClient& ACall)
{
    ClinicalDataModule* local = AList.dm();
    meanPressures(*local->dataset(QStringLiteral("tbDetalle")));
    readWeightAndHeight(*local, ACall);
}

const ReadingListSpec kSign{
    .className = "TfrmPatientAdmissionSign", .caption = "Lectura Signos Vitales",
    .pageCaption = " Lectura Signos Vitales ", .recordClass = "TfrmPatientAdmissionSigE",
    .recordLibrary = "PATIENTADMISSION.BPL", .dataModule = newReadingData<TdmPatientAdmission>,
    .newCaption = "Nueva Lectura", .modifyCaption = "Modificar Lectura", .columns = kColumnas,
    .reportCode = "PATIENTADMISSIONSIGN", .loadMethod = "getSignosVitalesIngreso", .keyField = "LecturaId",
    .resultName = "Lectura", .detailFields = true, .loaded = listLoaded};

// ---------------------------------------------------------------- the entry form

struct Editor {
    const char* name;    // the editor
    const char* field;   // the reading's field (none: shown only)
    const char* caption;
};

const Editor kEditors[] = {
    {"dbFrecResp", "FrecResp", "Frecuencia Respiratoria :"},
    {"dbFrecCard", "FrecCard", "Frecuencia Cardiaca :"},
    {"dbTemperatura", "Temperatura", "Temperatura :"},
    {"PresionArtS", "PresSist", "Sístole :"},
    {"PresionArtD", "PresDias", "Diástole :"},
    {"dbOximetria", "Oximetria", "Oximetria :"},
    {"dbFetoCardia", "FetoCardia", "Frec. Cardiaca Fetal :"},
    {"edPresMed", nullptr, "P.A.M. :"},
    {"dbPeso", "Peso", "Peso (Kg) :"},
    {"dbTalla", "Talla", "Talla (cms) :"},
    {"dbIndiceMC", "IndiceMC", "IMC (kg/m2) :"},
};

class TfrmPatientAdmissionSigE : public TfrmBase {
public:
    explicit TfrmPatientAdmissionSigE(QObject* AOwner) : TfrmBase(AOwner)
    {
        QVBoxLayout* v = nullptr;
        tsRegistro = ReadingRows::addRecordPage(*this, QStringLiteral("TfrmPatientAdmissionSigE"),
                                                QStringLiteral("Signos Vitales"), QStringLiteral(" Signos Vitales "), v);
        auto* grid = new QGridLayout(tsRegistro);
        int row = 0;
        auto place = [&](const QString& caption, QWidget* box) {
            auto* label = new QLabel(caption, tsRegistro);
            label->setBuddy(box);
            grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(box, row++, 1);
        };
        place(QStringLiteral("Fecha Hora de la Toma :"),
              ReadingRows::addTakenBoxes(tsRegistro, QStringLiteral("dbFechaToma"), QStringLiteral("dbHoraToma"), dbFechaToma,
                                         dbHoraToma));
        for (const Editor& e : kEditors) {
            auto* box = new CalcEdit(tsRegistro, tableText(e.name));
            box->setDisplayFormat(QStringLiteral("#,##0.00"));
            if (QLatin1String(e.name) == QLatin1String("PresionArtS"))
                place(QStringLiteral("Presión Arterial :"), new QWidget(tsRegistro));
            place(tableText(e.caption), box);
        }
        edPresMed = findChild<CalcEdit*>(QStringLiteral("edPresMed"));
        for (const char* name : {"edPresMed", "dbIndiceMC"})
            findChild<CalcEdit*>(QString::fromLatin1(name))->setReadOnly(true);
        grid->setRowStretch(row, 1);

        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
        for (const char* name : {"PresionArtS", "PresionArtD"})
            FormControls::onChange(findChild<QWidget*>(QString::fromLatin1(name)), this, [this] { PresionArtSExit(); });
        for (const char* name : {"dbPeso", "dbTalla"})
            FormControls::onChange(findChild<QWidget*>(QString::fromLatin1(name)), this, [this] { dbPesoExit(); });
        resize(420, 460);
    }

    ~TfrmPatientAdmissionSigE() override { dsNovedad->SetDataSet(nullptr); }

    TdmPatientAdmission* dmLocal = nullptr;
    int FIngresoId = 0;
    int FLecturaId = 0;
    TRecOperation FOperacion = rcAdd;
    TabSheet* tsRegistro = nullptr;
    DateEdit* dbFechaToma = nullptr;
    TimeEdit* dbHoraToma = nullptr;
    CalcEdit* edPresMed = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsNovedad = nullptr;

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmPatientAdmission(this);
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm);
        FOperacion = getRecOperation(AParams);
        FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
        FLecturaId = AParams.values(QStringLiteral("LecturaId")).trimmed().toInt();
        TClientDataSet* novedad = dmLocal->tbNovedad;
        ReadingRows::load(*dmLocal, QStringLiteral("getLecturaSignosVitales"), FIngresoId, QStringLiteral("LecturaId"),
                          FLecturaId);
        if (FOperacion == rcAdd) {
            QList<TFieldDef> fields;
            for (const Editor& e : kEditors)
                if (e.field)
                    fields.append(TFieldDef(tableText(e.field), ftFloat));
            ReadingRows::startNew(*novedad, FIngresoId, fields);
        } else if (FOperacion == rcDel) {
            setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
            setControlEnabled(tsRegistro, false);
        }
        ReadingRows::showTaken(*novedad, QStringLiteral("FechaToma"), *dbFechaToma, *dbHoraToma);
        dsNovedad->SetDataSet(novedad);
        for (const Editor& e : kEditors)
            if (e.field && novedad->Active() && novedad->FindField(tableText(e.field)))
                if (auto* editor = DataEditor::of(findChild<QWidget*>(tableText(e.name))))
                    editor->setDataBinding(dsNovedad, tableText(e.field));
        PresionArtSExit();
        setFocusCtl(dbFechaToma);
    }

    // Sends the reading with the operation and hands back the stored row as "Lectura".
    void btAceptarClick()
    {
        VerificarOnExits();
        ReadingRows::accept(*this, *dmLocal, QStringLiteral("ActualizarLecturaSignos"), *dbFechaToma, *dbHoraToma,
                            int(FOperacion));
    }

    // P.A.M. once both pressures are given; otherwise it keeps what it shows. Not stored.
    void PresionArtSExit()
    {
        double s = 0;
        double d = 0;
        if (!FormControls::numberValue(findChild<QWidget*>(QStringLiteral("PresionArtS")), s)
            || !FormControls::numberValue(findChild<QWidget*>(QStringLiteral("PresionArtD")), d) || s == 0 || d == 0)
            return;
        FormControls::setValue(edPresMed, Scales::meanArterialPressure(s, d));
    }

    // IndiceMC from the weight (kg) and the height (cm); 0 unless both are above 0.
    void dbPesoExit()
    {
        TClientDataSet* novedad = dmLocal ? dmLocal->tbNovedad : nullptr;
        TField* imc = novedad && novedad->Active() ? novedad->FindField(QStringLiteral("IndiceMC")) : nullptr;
        if (!imc)
            return;
        double peso = 0;
        double talla = 0;
        const bool read = FormControls::numberValue(findChild<QWidget*>(QStringLiteral("dbPeso")), peso)
                          && FormControls::numberValue(findChild<QWidget*>(QStringLiteral("dbTalla")), talla);
        const double valor = read ? Scales::bodyMassIndex(peso, talla) : 0.0;
        if (!imc->IsNull() && imc->AsFloat() == valor)
            return;
        if (novedad->State() == dsBrowse)
            novedad->Edit();
        imc->SetValue(valor);
    }
};

} // namespace sign

TfrmBase* newTfrmPatientAdmissionSign(QObject* AOwner)
{
    return new ReadingListForm(sign::kSign, AOwner);
}

TfrmBase* newTfrmPatientAdmissionSigE(QObject* AOwner)
{
    return new sign::TfrmPatientAdmissionSigE(AOwner);
}
