#pragma once
// What the dental forms' tests write their charts with: tooth rows as the server sends
// them ("Caries=5" on tooth 16), and a tooth's row read back as its non-zero fields.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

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

} // namespace dental
