#include "health/clinicalhistoryforms/frmClinicalHistoryFormsOptoUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include <span>

TfrmBase* newTfrmClinicalHistoryFormsOpto(QObject* AOwner) { return new TfrmClinicalHistoryFormsOpto(AOwner); }

namespace {

using K = LayoutKind;

const CareEventSpec kOptometria = finCausaSpec({.className = "TfrmClinicalHistoryFormsOpto",
                                                .caption = "Optometría",
                                                .defaultFormId = 110,
                                                .reportCode = "PATIENTADMISSIONORT",
                                                .lockNoun = "Consulta de Optometría"});

// The record between the companion's rows and the diagnoses. Unless stated, a one-line
// text with Tag 3.
const LayoutRow kPaginasOpto[] = {
    {K::Group, "gbAntecedentes", "Antecedentes"},
    {K::Text, "Neonatales", "Neonatales :", nullptr, 3},
    {K::Text, "Vacunacion", "Inmunológicos/Vacunación :", nullptr, 3},
    {K::Text, "Psicomotor", "Desarrollo Psicomotor :", nullptr, 3},
    {K::Text, "Patologicos", "Patológicos :", nullptr, 3},
    {K::Text, "Hospitalarios", "Hospitalarios :", nullptr, 3},
    {K::Text, "Quirurgicos", "Quirúrgicos :", nullptr, 3},
    {K::Text, "Farcologicos", "Farcológicos :", nullptr, 3},
    {K::Text, "Alergicos", "Tóxico-Alérgicos :", nullptr, 3},
    {K::Text, "Familiares", "Familiares :", nullptr, 3},
    {K::Text, "Planificacion", "Planificación :", nullptr, 3},

    {K::Page, "tsExamenOpto", " Examen Optométrico "},
    {K::Group, "gbLentesUso", " Lentes en Uso "},
    {K::Text, "ODLentes", "O.D :", nullptr, 3},
    {K::Text, "OILentes", "O.I :", nullptr, 3},
    {K::Text, "LentesAdd", "ADD :", nullptr, 3},
    {K::CheckNull, "Gafas", "Gafas", nullptr, 1},
    {K::CheckNull, "RGP", "RGP", nullptr, 1},
    {K::CheckNull, "Blandos", "Blandos", nullptr, 1},
    {K::Group, "gbAgudezaVisual", " Agudeza Visual "},
    {K::Text, "AVSCOD", "SC O.D :", nullptr, 3},
    {K::Text, "AVVLOI1", " O.I :", nullptr, 3},
    {K::Text, "AVCCOD", "CC O.D :", nullptr, 3},
    {K::Text, "AVVLOI2", " O.I :", nullptr, 3},
    {K::Text, "CercaSCOD", "SC O.D :", nullptr, 3},
    {K::Text, "CercaOI1", " O.I :", nullptr, 3},
    {K::Text, "CercaCCOD", "CC O.D :", nullptr, 3},
    {K::Text, "CercaOI2", " O.I :", nullptr, 3},
    {K::Group, "gbRefraccion", " Refracción "},
    {K::Text, "RefracOD", "O.D :", nullptr, 3},
    {K::Text, "RefracOI", "O.I :", nullptr, 3},
    {K::Text, "RefracDIP", "DIP :", nullptr, 3},
    {K::Text, "RefracADD", "ADD :", nullptr, 3},
    {K::Group, "gbQueratometria", " Queratometría "},
    {K::Text, "QueratoOD", "O.D :", nullptr, 3},
    {K::Text, "QueratoOI", "O.I :", nullptr, 3},
    {K::Group, "gbSubjetivo", " Subjetivo "},
    {K::Text, "SubjetivoOD", "O.D :", nullptr, 3},
    {K::Text, "SubjetivoOI", "O.I :", nullptr, 3},
    {K::Text, "SubjetivoADD", "ADD :", nullptr, 3},
    {K::Group, "gbExamenExt", " Examen Externo"},
    {K::Text, "ExamenextOD", "O.D :", nullptr, 3},
    {K::Text, "ExamenextOI", "O.I :", nullptr, 3},

    {K::Page, "tsMotricidad", " Motricidad Ocular "},
    {K::Group, "gbMotricidad", nullptr},
    {K::Text, "Hirschberg", "Hirschberg :", nullptr, 3},
    {K::Text, "Estereopsis", "Estereopsis :", nullptr, 3},
    {K::Text, "Fusion1", "Fusión 1°:", nullptr, 3},
    {K::Text, "Fusion2", "Fusión 2° :", nullptr, 3},
    {K::Text, "PCC", "PCC :", nullptr, 3},
    {K::Text, "Colores", "Colores :", nullptr, 3},
    {K::Group, "gbMotilidad", " Motilidad Ocular "},
    {K::Text, "Ducciones", "Ducciones :", nullptr, 3},
    {K::Text, "Versiones", "Versiones :", nullptr, 3},
    {K::Group, "gbConvertestSC", " Convertest SC "},
    {K::Text, "SC33cm", "33 cm :", nullptr, 3},
    {K::Text, "SC6m", "6 m :", nullptr, 3},
    {K::Group, "gbConvertestCC", " Convertest CC "},
    {K::Text, "CC33cm", "33 cm :", nullptr, 3},
    {K::Text, "CC6m", "6 m :", nullptr, 3},
    {K::Group, "gbPupilas", " Pupilas "},
    // Laid out as a table (kPupilas): one row per distance, one column per finding.
    {K::Text, "TAM33", "TAM :", nullptr, 3},
    {K::Text, "FORM33", "FORM :", nullptr, 3},
    {K::Text, "LUZ33", "LUZ :", nullptr, 3},
    {K::Text, "AC33", "AC :", nullptr, 3},
    {K::Text, "DPA33", "DPA :", nullptr, 3},
    {K::Text, "TAM6", "TAM :", nullptr, 3},
    {K::Text, "FORM6", "FORM :", nullptr, 3},
    {K::Text, "LUZ6", "LUZ :", nullptr, 3},
    {K::Text, "AC6", "AC :", nullptr, 3},
    {K::Text, "DPA6", "DPA :", nullptr, 3},

    {K::Page, "tsOftalmologia", " Oftalmología "},
    {K::Group, "gbTension", " Tensión Intraocular "},
    {K::Text, "TensionOD", "O.D :", nullptr, 3},
    {K::Text, "TensionOI", "O.I :", nullptr, 3},
    {K::Group, "gbDilatacion", " Dilatación "},
    {K::Text, "DilatacionOD", "O.D :", nullptr, 3},
    {K::Text, "DilatacionOI", "O.I :", nullptr, 3},
    {K::Group, "gbBiomicro", " Biomicroscopia  "},
    {K::Text, "BiomicroOD", "O.D :", nullptr, 3},
    {K::Text, "BiomicroOI", "O.I :", nullptr, 3},
    {K::Group, "gbGonioscopia", " Gonioscopia "},
    {K::Text, "GonioscopiaOD", "O.D :", nullptr, 3},
    {K::Text, "GonioscopiaOI", "O.I :", nullptr, 3},
    {K::Group, "gbFondoOjo", " Fondo del Ojo "},
    {K::Text, "FondoOjo", "Fondo del Ojo :", nullptr, 3},

    {K::Page, "tsFormula", " Formula de Lentes "},
    {K::Group, "gbFormula", nullptr},
    {K::Text, "Colorr", "Color :", nullptr, 3},
    {K::Text, "Progresivo", "Bif. o Pr Progr. :", nullptr, 3},
    {K::Text, "DP", "D.P :", nullptr, 3},
    {K::Text, "Material", "Material :", nullptr, 3},
    // Each distance laid out as a table (kFormulas): one row per eye, one column per value.
    {K::Group, "gbFormulaLejos", " Lejos "},
    {K::Text, "ODEsfeLejos", "Esférico :", nullptr, 3},
    {K::Text, "ODCilinLejos", "Cilindrico :", nullptr, 3},
    {K::Text, "ODEjeLejos", "Eje :", nullptr, 3},
    {K::Text, "ODAVLejos", "A.V. :", nullptr, 3},
    {K::Text, "OIEsfeLejos", "Esférico :", nullptr, 3},
    {K::Text, "OICilinLejos", "Cilindrico :", nullptr, 3},
    {K::Text, "OIEjeLejos", "Eje :", nullptr, 3},
    {K::Text, "OIAVLejos", "A.V. :", nullptr, 3},
    {K::Group, "gbFormulaMedia", " Media "},
    {K::Text, "ODEsfeMedia", "Esférico :", nullptr, 3},
    {K::Text, "ODCilinMedia", "Cilindrico :", nullptr, 3},
    {K::Text, "ODEjeMedia", "Eje :", nullptr, 3},
    {K::Text, "ODAVMedia", "A.V. :", nullptr, 3},
    {K::Text, "OIEsfeMedia", "Esférico :", nullptr, 3},
    {K::Text, "OICilinMedia", "Cilindrico :", nullptr, 3},
    {K::Text, "OIEjeMedia", "Eje :", nullptr, 3},
    {K::Text, "OIAVMedia", "A.V. :", nullptr, 3},
    {K::Group, "gbFormulaAdicion", " Adición "},
    {K::Text, "ODEsfeAdicion", "Esférico :", nullptr, 3},
    {K::Text, "ODCilinAdicion", "Cilindrico :", nullptr, 3},
    {K::Text, "ODEjeAdicion", "Eje :", nullptr, 3},
    {K::Text, "ODAVAdicion", "A.V. :", nullptr, 3},
    {K::Text, "OIEsfeAdicion", "Esférico :", nullptr, 3},
    {K::Text, "OICilinAdicion", "Cilindrico :", nullptr, 3},
    {K::Text, "OIEjeAdicion", "Eje :", nullptr, 3},
    {K::Text, "OIAVAdicion", "A.V. :", nullptr, 3},
    {K::Group, "gbObservaciones", nullptr},
    {K::Memo, "Observaciones", "Observaciones :", nullptr, 1},
};

// A group of editors shown as a table: the rows' captions down the left, the columns'
// across the top; the editor of row r and column c is named prefix[r] + column[c] +
// suffix[r] (the columns' names when given, else their captions).
struct EditorTable {
    const char* group;
    const char* rows[2];
    const char* rowPrefix[2];
    const char* rowSuffix[2];
    std::span<const char* const> columns;
    std::span<const char* const> columnNames;
};

const char* const kPupilasColumnas[] = {"TAM", "FORM", "LUZ", "AC", "DPA"};
const char* const kFormulaColumnas[] = {"Esférico", "Cilindrico", "Eje", "A.V."};
const char* const kFormulaNombres[] = {"Esfe", "Cilin", "Eje", "AV"};

const EditorTable kTablas[] = {
    {"gbPupilas", {"33 cm :", "6 m :"}, {"", ""}, {"33", "6"}, kPupilasColumnas, kPupilasColumnas},
    {"gbFormulaLejos", {"Ojo Der. :", "Ojo Izq. :"}, {"OD", "OI"}, {"Lejos", "Lejos"}, kFormulaColumnas, kFormulaNombres},
    {"gbFormulaMedia", {"Ojo Der. :", "Ojo Izq. :"}, {"OD", "OI"}, {"Media", "Media"}, kFormulaColumnas, kFormulaNombres},
    {"gbFormulaAdicion", {"Ojo Der. :", "Ojo Izq. :"}, {"OD", "OI"}, {"Adicion", "Adicion"}, kFormulaColumnas,
     kFormulaNombres},
};

void buildTable(QWidget* AForm, const EditorTable& ATable)
{
    QWidget* group = FormControls::control(AForm, QString::fromLatin1(ATable.group));
    auto* form = group ? qobject_cast<QFormLayout*>(group->layout()) : nullptr;
    if (!form)
        return;
    auto* table = new QWidget(group);
    table->setObjectName(QStringLiteral("pn") + group->objectName().mid(2));
    auto* cells = new QGridLayout(table);
    cells->setContentsMargins(0, 0, 0, 0);
    for (size_t c = 0; c < ATable.columns.size(); ++c) {
        auto* caption = new QLabel(FormControls::tableText(ATable.columns[c]), table);
        caption->setAlignment(Qt::AlignCenter);
        cells->addWidget(caption, 0, int(c) + 1);
    }
    for (int r = 0; r < 2; ++r) {
        cells->addWidget(new QLabel(FormControls::tableText(ATable.rows[r]), table), r + 1, 0);
        for (size_t c = 0; c < ATable.columns.size(); ++c) {
            const QString name = QString::fromLatin1(ATable.rowPrefix[r]) + QString::fromLatin1(ATable.columnNames[c])
                                 + QString::fromLatin1(ATable.rowSuffix[r]);
            QWidget* editor = FormControls::control(AForm, name);
            if (!FormControls::takeOutOfFormRow(form, editor))
                continue;
            editor->setParent(table);
            cells->addWidget(editor, r + 1, int(c) + 1);
        }
    }
    form->addRow(table);
}

} // namespace

TfrmClinicalHistoryFormsOpto::TfrmClinicalHistoryFormsOpto(QObject* AOwner)
    : FinCausaConsultForm(kOptometria, kPaginasOpto, "Recomendaciones :", AOwner)
{
    for (const EditorTable& t : kTablas)
        buildTable(this, t);
    // The near acuity under its heading, in the visual acuity's group after the far one.
    FormControls::headingAbove(FormControls::control(this, QStringLiteral("CercaSCOD")), "lbCerca", "Cerca");
}

TfrmClinicalHistoryFormsOpto::~TfrmClinicalHistoryFormsOpto() = default;
