#pragma once
// What the dental forms' tests write their charts with: tooth rows as the server sends
// them ("Caries=5" on tooth 16), a tooth's row read back as its non-zero fields, and the
// fixture the consultation's and the control visit's suites start from.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/SmallEditors.h"

#include <QToolButton>

namespace dental {

inline const QStringList kDienteFields = {"Sano",     "Caries",       "CariesNC",  "CariesRec",   "Amalgama",    "AmalgamaDes",
                                          "Resina",   "Ionometro",    "Cemento",   "RestauraDes", "Fisura",      "Retraccion",
                                          "Sellado",  "ExodonciaInd", "Exodoncia", "ProtFija",    "CoronaBuena", "Placa"};

// Tooth rows: the tooth and its conditions.
inline QList<QVariantMap> dientes(const QList<std::pair<int, QVariantMap>>& rows)
{
    QList<QVariantMap> out;
    for (const auto& [id, fields] : rows)
        out << crf::with({{"DienteId", id}}, fields);
    return out;
}

inline QStringList dienteColumns()
{
    QStringList c{"DienteId:I"};
    for (const QString& f : kDienteFields)
        c << f + ":I";
    return c;
}

// The tooth's row as "Field=value" of its non-zero fields; empty when it has none.
inline QStringList filaDiente(TClientDataSet* ds, int tooth)
{
    if (!ds->Locate(QStringLiteral("DienteId"), tooth))
        return {};
    QStringList out;
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (TField* f = ds->Fields(i); f->FieldName() != QLatin1String("DienteId") && f->AsInteger() != 0)
            out << f->FieldName() + "=" + f->AsString();
    return out;
}

// The module loaded, the user 15 with the clinical rights, the programme history viewer
// as a double, the diagnosis K021 known, and the dental records' helpers.
class RecordFixture : public moduletest::FormDrivingFixture {
protected:
    RecordFixture() : FormDrivingFixture(QStringLiteral("DENTALFORMS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        picklists::installDouble(QStringLiteral("TfrmClinicalRecordViewerHPyP"));
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
        programa(QVariantMap{{"Finalidad", ""}, {"CausaExt", ""}});
        reply("THospital.getDiagnostico",
              crf::Reply().table("result", {"Codigo:S10", "NombreDiag"}, {{"K021", "CARIES DE LA DENTINA"}}));
    }
    // getProgramaPyPIngreso: the programme row and the patient's previous values.
    void programa(const QVariantMap& row, const QList<std::pair<QString, QString>>& historia = {})
    {
        crf::Reply r = crf::Reply().member(
            "result", crf::rowsJson({"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"}, {row}));
        QList<QVariantList> values;
        for (const auto& [name, value] : historia)
            values << QVariantList{name, value, 0.0};
        reply("THospital.getProgramaPyPIngreso", r.table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, values));
    }
    QStringList fila(QObject* form, int tooth) { return filaDiente(dataset(form, "tbDiente"), tooth); }
    // The legend's button of that code, clicked.
    static void herramienta(QObject* form, int code)
    {
        for (QToolButton* b : at(form, "gbOpciones")->findChildren<QToolButton*>())
            if (b->property("tag").toInt() == code) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no tool " << code;
    }
    // The six exam groups answered "Ninguno Hallazgo", the reason and the diagnosis given.
    void completarExamen(TfrmBase* form)
    {
        for (const char* n : {"NingunoBlandoExt", "NingunoOclusion", "NingunoDentales", "NingunoPeriodontal", "NingunoExamen",
                              "NingunoHabito"})
            at<CheckBox>(form, QString::fromLatin1(n))->setChecked(true);
        EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("CONTROL")), QString());
        EXPECT_EQ(typeInto(form, "DiagnosticoPpal", QStringLiteral("K021")), QString());
        EXPECT_EQ(choose(form, "TipoDiagnostico", QStringLiteral("1")), QString());
    }

    ManualClock clock{naive::dateTime(2024, 3, 1, 9, 0)};
    ScopedClock scopedClock{clock};
};

} // namespace dental
