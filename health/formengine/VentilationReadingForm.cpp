#include "health/formengine/VentilationReadingForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/ReadingRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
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

namespace {

enum class Kind : unsigned char { Number, Text, UpperText, Combo, Check };

struct Editor {
    const char* field;   // "" for the peak pressure: the profile names its field
    const char* caption;
    Kind kind;
    const char* items = nullptr;   // Combo: "Caption=Code|..."; a line without "=" is its own code
};

const Editor kEditors[] = {
    {"modo", "Modo :", Kind::Combo,
     "A/C-V|APRV|VNI|PS|ASV|DUOPAP|SPAP|VS|Venturi|Canula|Espontaneo|Tubo en t=Tuboent|Nebulizado=C"},
    {"VC", "Vc :", Kind::Number},
    {"FR", "FR :", Kind::Number},
    {"FIO2", "FiO2 :", Kind::Number},
    {"FLUJO", "Flujo/TI :", Kind::UpperText},
    {"PEEP", "PEEP :", Kind::Text},
    {"RELIE", "Relación I:E  :", Kind::Text},
    {"PCPS", "PC / PS :", Kind::Text},
    {"", "Presión Pico (PP) :", Kind::Text},
    {"PMESETA", "Presión Meseta :", Kind::Text},
    {"PH", "PH :", Kind::Number},
    {"PAO2", "PaO2 :", Kind::Number},
    {"PACO2", "PaCO2 :", Kind::Number},
    {"HC03", "HCO3 :", Kind::Number},
    {"LACTATO", "Lactato :", Kind::Number},
    {"BE", "BE :", Kind::Number},
    {"SAO2", "SaO2 :", Kind::Number},
    {"PAFI", "PaFi :", Kind::Number},
    {"RX", "RX :", Kind::Text},
    {"SECREC", "Secreciones :", Kind::Combo, "1|2|3|4|5|6"},
    {"HISOPADO", "Hisopadofaringeo :", Kind::Check},
    {"AT", "A. T. Reporte :", Kind::Check},
    {"CPIS", "CPIS :", Kind::Combo, "1|2|3|4|5|6|7|8|9|10|11|12"},
    {"PMANGUITO", "Presión Manguito :", Kind::Check},
    {"POSICION", "Posición > 35  :", Kind::Check},
    {"DEST", "Dest :", Kind::Text},
};

QString fieldOf(const Editor& e, const VentilationProfile& p)
{
    return *e.field ? tableText(e.field) : tableText(p.peakField);
}

} // namespace

VentilationReadingForm::VentilationReadingForm(const VentilationProfile& AProfile, QObject* AOwner)
    : TfrmBase(AOwner), FProfile(AProfile)
{
    QVBoxLayout* v = nullptr;
    tsRegistro = ReadingRows::addRecordPage(*this, tableText(FProfile.className), QStringLiteral("Monitoreo Respiratorio"),
                                            QStringLiteral(" Monitoreo Respiratorio  "), v);
    auto* grid = new QGridLayout(tsRegistro);
    int slot = 0;
    const auto place = [&](const QString& caption, QWidget* box) {
        // Two columns of caption and editor.
        const int row = slot / 2, col = (slot % 2) * 2;
        auto* label = new QLabel(caption, tsRegistro);
        label->setBuddy(box);
        grid->addWidget(label, row, col, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(box, row, col + 1);
        ++slot;
    };
    place(QStringLiteral("Fecha Hora de la Toma :"),
          ReadingRows::addTakenBoxes(tsRegistro, QStringLiteral("dbFechaToma"), QStringLiteral("dbHoraToma"), dbFechaToma,
                                     dbHoraToma));
    ++slot;   // the date stands alone on its row
    for (const Editor& e : kEditors) {
        const QString name = QStringLiteral("db") + fieldOf(e, FProfile);
        QWidget* box = nullptr;
        switch (e.kind) {
        case Kind::Number: {
            auto* calc = new CalcEdit(tsRegistro, name);
            if (FProfile.numberFormat)
                calc->setDisplayFormat(tableText(FProfile.numberFormat));
            box = calc;
            break;
        }
        case Kind::Text:
        case Kind::UpperText: {
            auto* text = new TextEdit(tsRegistro, name);
            if (e.kind == Kind::UpperText)
                text->setCharCase(TEditCharCase::ecUpperCase);
            box = text;
            break;
        }
        case Kind::Combo: {
            auto* combo = new ImageComboBox(tsRegistro, name);
            FormControls::addCodedItems(combo, tableText(e.items));
            box = combo;
            break;
        }
        case Kind::Check:
            box = new CheckBox(QString(), tsRegistro, name);
            break;
        }
        place(tableText(e.caption), box);
    }
    grid->setRowStretch(slot / 2 + 1, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
    setFocusCtl(dbFechaToma);
    resize(640, 560);
}

VentilationReadingForm::~VentilationReadingForm() = default;

void VentilationReadingForm::doCreateForm(StringList& AParams)
{
    dmLocal = FProfile.dataModule(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    FOperation = getRecOperation(AParams);
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    FLecturaId = AParams.values(QStringLiteral("LecturaId")).trimmed().toInt();
    TClientDataSet* novedad = dmLocal->tbNovedad;
    TClientDataSet* trabajo = &dmLocal->requireDataSet(QStringLiteral("tbTrabajo"));
    ReadingRows::load(*dmLocal, QStringLiteral("getLecturaVentilacion"), FIngresoId, QStringLiteral("LecturaId"), FLecturaId,
                      [this, trabajo](TTCPClient& ACall) {
                          ACall.getDataSet(&dmLocal->requireDataSet(QStringLiteral("tbIngreso")),
                                           dmLocal->dataset(QStringLiteral("tbIngresoFld")), QStringLiteral("Ingreso"), false,
                                           true);
                          trabajo->Close();
                          ACall.getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false, true);
                      });
    FechaSys = QDateTime();
    if (trabajo->Active() && !trabajo->IsEmpty())
        if (TField* f = trabajo->FindField(QStringLiteral("FechaSys")))
            FechaSys = f->AsDateTime();
    dmLocal->FFechaSys = FechaSys;
    const QDateTime hoy = FechaSys.isValid() ? QDateTime(FechaSys.date(), QTime(0, 0)) : Clock::instance().now();
    dbFechaToma->setDate(hoy);
    if (FProfile.limitsDates)
        limitDates();

    if (FOperation == rcAdd) {
        newReading();
    } else if (FOperation == rcDel) {
        setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
        setControlEnabled(tsRegistro, false);
    }
    TField* toma = novedad->Active() ? novedad->FindField(QStringLiteral("FechaToma")) : nullptr;
    if (toma && !toma->IsNull()) {
        dbHoraToma->setEditValue(toma->AsDateTime());
        if (FOperation != rcAdd || !FProfile.serverDay)
            dbFechaToma->setDate(toma->AsDateTime());
    }
    dsNovedad->SetDataSet(novedad);
    for (const Editor& e : kEditors)
        if (auto* editor = DataEditor::of(findChild<QWidget*>(QStringLiteral("db") + fieldOf(e, FProfile))))
            editor->setDataBinding(dsNovedad, fieldOf(e, FProfile));
}

void VentilationReadingForm::limitDates()
{
    // From the entry to today, or to the discharge of a discharged patient.
    TClientDataSet* ingreso = dmLocal->dataset(QStringLiteral("tbIngreso"));
    QDate earliest, latest = FechaSys.date();
    if (ingreso && ingreso->Active() && !ingreso->IsEmpty()) {
        if (TField* ent = ingreso->FindField(QStringLiteral("FechaEnt")); ent && !ent->IsNull())
            earliest = ent->AsDateTime().date();
        if (TField* sal = ingreso->FindField(QStringLiteral("FechaSal")); sal && !sal->IsNull() && sal->AsFloat() > 0)
            latest = sal->AsDateTime().date();
    }
    // The editor has no empty state here: its lowest date is a real one.
    dbFechaToma->setSpecialValueText(QString());
    if (earliest.isValid())
        dbFechaToma->setMinimumDate(earliest);
    if (latest.isValid())
        dbFechaToma->setMaximumDate(latest);
}

void VentilationReadingForm::newReading()
{
    // The workstation's time of day; the date is the server's (the date editor).
    QList<TFieldDef> fields;
    for (const Editor& e : kEditors)
        fields.append(e.kind == Kind::Number ? TFieldDef(fieldOf(e, FProfile), ftFloat) : TFieldDef(fieldOf(e, FProfile), ftString, 40));
    ReadingRows::startNew(*dmLocal->tbNovedad, FIngresoId, fields);
}

void VentilationReadingForm::btAceptarClick()
{
    VerificarOnExits();
    ReadingRows::requireDay(*dbFechaToma, int(FOperation));
    // The time as the box holds it, its seconds included.
    ReadingRows::handBack(*this,
                          ReadingRows::send(*dmLocal, QStringLiteral("ActualizarVentilacion"), dbFechaToma->Date(),
                                            dbHoraToma->Time(), int(FOperation)),
                          int(FOperation));
}
