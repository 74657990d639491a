// The nurses' neurological-signs readings of an admission: "Lectura Signos Neurólogicos"
// lists them (the engine's reading list: new readings with "AMD", corrections by their
// author within a day) and "Signos Neurólogicos" adds, modifies or deletes one: vital
// signs with the mean arterial pressure, pupils, muscle strength, state of consciousness
// and the Glasgow items ticked one per group, their sum and its reading. The server keeps
// the readings (getLecturaSignosNcr, ActualizarLecturaNeurc); the ticked items are not sent.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/ReadingListForm.h"
#include "health/formengine/ReadingRows.h"
#include "health/formengine/scales/Glasgow.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using FormControls::tableText;

namespace nrg {

const char* const kFuerza = "Ausente=0|Minima=1|Escasa=2|Regular=3|Buena=4|Normal=5";
const char* const kConciencia = "Alerta=A|Obnubilación=O|Estupor=E|Coma=C";
const char* const kPupilaD = "Reacciona=R|Perezosa=P|No Reacciona=NR";
const char* const kPupilaI = "Reactivo=R|No Reactivo=NR";

// ---------------------------------------------------------------- the list

const ReadingListColumn kColumnas[] = {
    {"Fecha de la Toma", "FechaToma", true},
    {"Frec. Card.", "FrecCard", false, kReadingNumber},
    {"Frec. Resp.", "FrecResp", false, kReadingNumber},
    {"Sistole", "PresSist", false, kReadingNumber},
    {"Diastole", "PresDias", false, kReadingNumber},
    {"P.A.M.", "PresMed", false, kReadingNumber},
    {"Temp", "Temperatura", false, kReadingNumber},
    {"Glucometria", "FetoCardia", false, kReadingNumber},
    {"Sao2", "Oximetria", false, kReadingNumber},
    {"Puntaje Glasgow", "Glasgow", false, kReadingNumber},
    {"R.Pupilar Der.", "ReaccnOjoD", false, nullptr, kPupilaD},
    {"R.Pupilar Izq.", "ReaccnOjoI", false, nullptr, kPupilaI},
    {"Tam. Pupila Der.", "TamanoD", false, kReadingNumber},
    {"Tam. Pupila Izq.", "TamanoI", false, kReadingNumber},
    {"Fuerza Muscular Der.", "MuscularLD", false, nullptr, kFuerza},
    {"Fuerza Muscular Izq.", "MuscularLI", false, nullptr, kFuerza},
    {"Estado Conciencia", "EstadoConc", false, nullptr, kConciencia},
    {"Lectura tomada por", "NombreUsr"},
};

const ReadingListSpec kNrg{
    .className = "TfrmMorbidityFormsNrg", .caption = "Lectura Signos Neurólogicos",
    .pageCaption = " Lectura Signos Neurólogicos ", .recordClass = "TfrmMorbidityFormsNrgE",
    .recordLibrary = "MORBIDITYFORMS.BPL", .dataModule = newReadingData<TdmMorbidityForms>,
    .newCaption = "Nueva Lectura", .modifyCaption = "Modificar Lectura", .columns = kColumnas,
    .reportCode = "PATIENTADMISSIONSIGN", .loadMethod = "getSignosNeuroIngreso", .keyField = "LecturaId",
    .resultName = "Lectura", .passesAge = true};

// ---------------------------------------------------------------- the entry form

enum class Kind : unsigned char { Number, Combo };

struct Editor {
    const char* name;    // the editor
    const char* field;   // the reading's field
    const char* caption;
    Kind kind = Kind::Number;
    const char* items = nullptr;
};

const Editor kEditors[] = {
    {"FrecResp", "FrecResp", "Frecuencia Respiratoria :"},
    {"FrecCard", "FrecCard", "Frecuencia Cardiaca :"},
    {"PresionArtS", "PresSist", "Presión Arterial Sístole :"},
    {"PresionArtD", "PresDias", "Presión Arterial Diástole :"},
    {"PresMed", "PresMed", "P.A.M. :"},
    {"Temperatura", "Temperatura", "Temperatura :"},
    {"ReaccnOjoD", "ReaccnOjoD", "Reacción Pupilar (Derecha) :", Kind::Combo, kPupilaD},
    {"ReaccnOjoI", "ReaccnOjoI", "Reacción Pupilar (Izquierda) :", Kind::Combo, kPupilaI},
    {"TamanoD", "TamanoD", "Pupila Derecha (mm) :"},
    {"TamanoI", "TamanoI", "Pupila Izquierda (mm) :"},
    {"MuscularLD", "MuscularLD", "Fuerza Muscular Lado Derecho :", Kind::Combo, kFuerza},
    {"MuscularLI", "MuscularLI", "Fuerza Muscular Lado Izquierdo :", Kind::Combo, kFuerza},
    {"EstadoConc", "EstadoConc", "Estado de Conciencia :", Kind::Combo, kConciencia},
    {"Glasgow", "Glasgow", "Glasgow :"},
};

QList<TFieldDef> glasgowFields()
{
    return {{QStringLiteral("Codigo"), ftString, 8},    {QStringLiteral("Edad"), ftInteger},
            {QStringLiteral("Nombre"), ftString, 200},  {QStringLiteral("Valora"), ftString, 200},
            {QStringLiteral("Puntaje"), ftInteger},     {QStringLiteral("Indicador"), ftString, 2},
            {QStringLiteral("ValorCar"), ftMemo},       {QStringLiteral("ValorInt"), ftInteger},
            {QStringLiteral("Total"), ftInteger},       {QStringLiteral("Selecciona"), ftString, 2}};
}

class TfrmMorbidityFormsNrgE : public TfrmBase {
public:
    explicit TfrmMorbidityFormsNrgE(QObject* AOwner) : TfrmBase(AOwner)
    {
        QVBoxLayout* v = nullptr;
        tsRegistro = ReadingRows::addRecordPage(*this, QStringLiteral("TfrmMorbidityFormsNrgE"),
                                                QStringLiteral("Signos Neurólogicos"), QStringLiteral(" Signos Neurólogico"), v);
        auto* grid = new QGridLayout(tsRegistro);
        int row = 0;
        auto place = [&](const QString& caption, QWidget* box, int column) {
            auto* label = new QLabel(caption, tsRegistro);
            label->setBuddy(box);
            grid->addWidget(label, row, column * 2, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(box, row, column * 2 + 1);
        };
        place(QStringLiteral("Fecha y Hora de la Toma :"),
              ReadingRows::addTakenBoxes(tsRegistro, QStringLiteral("dbFechaToma"), QStringLiteral("dbHoraToma"), dbFechaToma,
                                         dbHoraToma),
              0);
        ++row;
        int slot = 0;
        for (const Editor& e : kEditors) {
            const QString name = tableText(e.name);
            QWidget* box = nullptr;
            if (e.kind == Kind::Number) {
                box = new CalcEdit(tsRegistro, name);
            } else {
                auto* combo = new ImageComboBox(tsRegistro, name);
                for (const QString& line : tableText(e.items).split(QLatin1Char('|')))
                    combo->Items().Add(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
                box = combo;
            }
            row = 1 + slot / 2;
            place(tableText(e.caption), box, slot % 2);
            ++slot;
        }
        for (const char* name : {"PresMed", "Glasgow"})
            findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(false);
        row = 2 + slot / 2;

        dsGlasgow = new TDataSource(QStringLiteral("dsGlasgow"), this);
        tvGlasgow = new GridView(tsRegistro, QStringLiteral("tvGlasgow"));
        tvGlasgow->setDataSource(dsGlasgow);
        GridColumn* grupo = tvGlasgow->addColumn(QStringLiteral("colNombre"), QStringLiteral("Nombre"), QStringLiteral("Grupo"), 160);
        grupo->MergeCells = true;
        tvGlasgow->addColumn(QStringLiteral("colValora"), QStringLiteral("Valora"), QStringLiteral("Descripcion"), 300);
        tvGlasgow->addColumn(QStringLiteral("colPuntaje"), QStringLiteral("Puntaje"), QStringLiteral("Puntaje"), 60);
        GridColumn* marca = tvGlasgow->addColumn(QStringLiteral("colSelecciona"), QStringLiteral("Selecciona"), QString(), 40);
        marca->Kind = GridCellKind::Check;
        marca->ValueChecked = QStringLiteral("SI");
        marca->ValueUnchecked = QStringLiteral("NO");
        marca->Options.Editing = true;
        GridColumn* total = tvGlasgow->addColumn(QStringLiteral("colTotal"), QStringLiteral("Total"), QStringLiteral("Total"), 50);
        total->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0")};
        total->setVisible(false);
        tvGlasgow->setFooterVisible(true);
        tvGlasgow->setMinimumHeight(240);
        grid->addWidget(tvGlasgow, row++, 0, 1, 4);

        auto* valoracion = new QWidget(tsRegistro);
        auto* vr = new QHBoxLayout(valoracion);
        vr->setContentsMargins(0, 0, 0, 0);
        auto label = [&](const char* name, const QString& text) {
            auto* l = new QLabel(text, valoracion);
            l->setObjectName(QString::fromLatin1(name));
            vr->addWidget(l);
            return l;
        };
        lbValoracion = label("lbValoracion", QStringLiteral("Valoración"));
        lbTituloECG = label("lbTituloECG", QStringLiteral("E.C.G"));
        lbECG = label("lbECG", QString());
        lbTituloTCE = label("lbTituloTCE", QStringLiteral("T.C.E"));
        lbTCE = label("lbTCE", QString());
        vr->addStretch(1);
        grid->addWidget(valoracion, row++, 0, 1, 4);
        grid->setRowStretch(row, 1);

        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
        for (const char* name : {"PresionArtS", "PresionArtD"})
            FormControls::onChange(findChild<QWidget*>(QString::fromLatin1(name)), this, [this] { updateMeanPressure(); });
        showReading(0);
        resize(720, 680);
    }

    ~TfrmMorbidityFormsNrgE() override
    {
        dsGlasgow->SetDataSet(nullptr);
        dsNovedad->SetDataSet(nullptr);
    }

    TdmMorbidityForms* dmLocal = nullptr;
    TClientDataSet* tbGlasgow = nullptr;
    int FIngresoId = 0;
    int FLecturaId = 0;
    TRecOperation FOperation = rcAdd;
    TabSheet* tsRegistro = nullptr;
    DateEdit* dbFechaToma = nullptr;
    TimeEdit* dbHoraToma = nullptr;
    GridView* tvGlasgow = nullptr;
    QLabel* lbValoracion = nullptr;
    QLabel* lbTituloECG = nullptr;
    QLabel* lbECG = nullptr;
    QLabel* lbTituloTCE = nullptr;
    QLabel* lbTCE = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsNovedad = nullptr;
    TDataSource* dsGlasgow = nullptr;

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmMorbidityForms(this);
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm);
        FOperation = getRecOperation(AParams);
        FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
        FLecturaId = AParams.values(QStringLiteral("LecturaId")).trimmed().toInt();
        tbGlasgow = dmLocal->addDataSet({.name = QStringLiteral("tbGlasgow"), .fields = glasgowFields()});
        tbGlasgow->OnNewRecord = [](TClientDataSet& r) { r.FieldByName(QStringLiteral("Selecciona"))->SetAsString(QStringLiteral("NO")); };
        tbGlasgow->BeforePost = [](TClientDataSet& r) { readItemValues(r); };
        TClientDataSet* novedad = dmLocal->tbNovedad;
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        ReadingRows::load(*dmLocal, QStringLiteral("getLecturaSignosNcr"), FIngresoId, QStringLiteral("LecturaId"), FLecturaId,
                          [trabajo](TTCPClient& ACall) {
                              trabajo->Close();
                              ACall.getDataSet(trabajo, nullptr, QStringLiteral("Glasgow"), false, true);
                          });
        // The items into the form's own table, each read from its ValorCar as it is posted.
        if (trabajo->Active())
            for (trabajo->First(); !trabajo->Eof(); trabajo->Next()) {
                tbGlasgow->Append();
                for (int i = 0; i < trabajo->FieldCount(); ++i)
                    if (TField* f = tbGlasgow->FindField(trabajo->Fields(i)->FieldName()))
                        copyFieldValue(trabajo->Fields(i), f);
                tbGlasgow->Post();
            }
        tbGlasgow->SetIndexFieldNames(QStringLiteral("ValorInt"));
        tbGlasgow->First();
        tbGlasgow->AfterPost = [this](TClientDataSet& r) { itemPosted(r); };

        if (FOperation == rcAdd) {
            newReading();
        } else if (FOperation == rcMod) {
            setCaption(QStringLiteral("Modificar ") + Caption() + QLatin1Char('?'));
        } else if (FOperation == rcDel) {
            setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
            setControlEnabled(tsRegistro, false);
        }
        ReadingRows::showTaken(*novedad, QStringLiteral("FechaToma"), *dbFechaToma, *dbHoraToma);
        dsNovedad->SetDataSet(novedad);
        for (const Editor& e : kEditors)
            if (novedad->Active() && novedad->FindField(tableText(e.field)))
                if (auto* editor = DataEditor::of(findChild<QWidget*>(tableText(e.name))))
                    editor->setDataBinding(dsNovedad, tableText(e.field));
        dsGlasgow->SetDataSet(tbGlasgow);
        if (FOperation != rcAdd)
            showReading(glasgow());
        setFocusCtl(dbFechaToma);
    }

    // Sends the reading with the operation and hands back the stored row as "Lectura".
    void btAceptarClick()
    {
        VerificarOnExits();
        if (!tvGlasgow->postEditor())
            Abort();
        ReadingRows::accept(*this, *dmLocal, QStringLiteral("ActualizarLecturaNeurc"), *dbFechaToma, *dbHoraToma,
                            int(FOperation));
    }

private:
    bool FRecounting = false;

    // Edad, Valora and Puntaje of an item from the name=value lines of its ValorCar, and
    // its share of the score while it is ticked.
    static void readItemValues(TClientDataSet& r)
    {
        StringList lines;
        lines.setText(r.FieldByName(QStringLiteral("ValorCar"))->AsString());
        for (const char* name : {"Edad", "Valora", "Puntaje"}) {
            const QString key = QString::fromLatin1(name);
            if (lines.indexOfName(key) >= 0)
                r.FieldByName(key)->SetValue(lines.values(key));
        }
        const bool si = r.FieldByName(QStringLiteral("Selecciona"))->AsString() == QLatin1String("SI");
        r.FieldByName(QStringLiteral("Total"))->SetAsInteger(si ? r.FieldByName(QStringLiteral("Puntaje"))->AsInteger() : 0);
    }

    // A ticked item clears the other ticked item of its group; the sum goes to the reading.
    void itemPosted(TClientDataSet& r)
    {
        if (FRecounting)
            return;
        FRecounting = true;
        auto done = FormHelpers::ScopeExit([this] { FRecounting = false; });
        if (r.FieldByName(QStringLiteral("Selecciona"))->AsString() == QLatin1String("SI")) {
            const int keep = r.RecNo();
            const QString grupo = r.FieldByName(QStringLiteral("Nombre"))->AsString();
            for (r.First(); !r.Eof(); r.Next())
                if (r.RecNo() != keep && r.FieldByName(QStringLiteral("Nombre"))->AsString() == grupo
                    && r.FieldByName(QStringLiteral("Selecciona"))->AsString() == QLatin1String("SI")) {
                    r.Edit();
                    r.FieldByName(QStringLiteral("Selecciona"))->SetAsString(QStringLiteral("NO"));
                    r.Post();
                }
            r.SetRecNo(keep);
        }
        const int suma = glasgowSum();
        TClientDataSet* novedad = dmLocal->tbNovedad;
        if (novedad->Active() && novedad->FindField(QStringLiteral("Glasgow"))) {
            if (novedad->State() == dsBrowse)
                novedad->Edit();
            novedad->FieldByName(QStringLiteral("Glasgow"))->SetAsInteger(suma);
        }
        showReading(suma);
    }

    int glasgowSum() const
    {
        int suma = 0;
        const int keep = tbGlasgow->RecNo();
        for (tbGlasgow->First(); !tbGlasgow->Eof(); tbGlasgow->Next())
            suma += tbGlasgow->FieldByName(QStringLiteral("Total"))->AsInteger();
        if (keep > 0)
            tbGlasgow->SetRecNo(keep);
        return suma;
    }

    int glasgow() const
    {
        TClientDataSet* novedad = dmLocal->tbNovedad;
        TField* f = novedad->Active() ? novedad->FindField(QStringLiteral("Glasgow")) : nullptr;
        return f && !f->IsNull() ? f->AsInteger() : 0;
    }

    void showReading(int AGlasgow)
    {
        const Glasgow::Reading r = Glasgow::read(AGlasgow);
        lbECG->setText(r.consciousness);
        lbTCE->setText(r.injury);
        for (QLabel* l : {lbValoracion, lbTituloECG, lbECG, lbTituloTCE, lbTCE})
            l->setVisible(AGlasgow > 0);
    }

    // (2 x diastolic + systolic) / 3 to the whole number, halves to even, once both are
    // given; none while either is missing, so no mean outlives the pressure it came from.
    void updateMeanPressure()
    {
        double s = 0;
        double d = 0;
        const bool ambas = FormControls::numberValue(findChild<QWidget*>(QStringLiteral("PresionArtS")), s)
                           && FormControls::numberValue(findChild<QWidget*>(QStringLiteral("PresionArtD")), d) && s != 0
                           && d != 0;
        const QVariant media = ambas ? QVariant(std::nearbyint((2 * d + s) / 3)) : QVariant();
        TClientDataSet* novedad = dmLocal ? dmLocal->tbNovedad : nullptr;
        if (novedad && novedad->Active() && novedad->FindField(QStringLiteral("PresMed"))) {
            TField* f = novedad->FieldByName(QStringLiteral("PresMed"));
            if (!ambas && f->IsNull())
                return;
            if (novedad->State() == dsBrowse)
                novedad->Edit();
            if (ambas)
                f->SetValue(media);
            else
                f->Clear();
        } else {
            FormControls::setValue(findChild<QWidget*>(QStringLiteral("PresMed")), media);
        }
    }

    void newReading()
    {
        QList<TFieldDef> fields;
        for (const Editor& e : kEditors)
            fields.append(e.kind == Kind::Number ? TFieldDef(tableText(e.field), ftFloat) : TFieldDef(tableText(e.field), ftString, 2));
        ReadingRows::startNew(*dmLocal->tbNovedad, FIngresoId, fields);
    }
};

} // namespace nrg

TfrmBase* newTfrmMorbidityFormsNrg(QObject* AOwner)
{
    return new ReadingListForm(nrg::kNrg, AOwner);
}

TfrmBase* newTfrmMorbidityFormsNrgE(QObject* AOwner)
{
    return new nrg::TfrmMorbidityFormsNrgE(AOwner);
}
