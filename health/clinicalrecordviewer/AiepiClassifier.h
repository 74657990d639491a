#pragma once
// The classification of one attention of the AIEPI report (integrated care of prevalent
// childhood illnesses): the child's sex, age and age band, ethnic group, health regime,
// service and kind of consultation marked "X", and the diagnosis placed in the column of
// its illness group. A pure function of the row's values, so that the report's rows are
// classified as they arrive and the rules are tested on their own.
#include <QDate>
#include <QString>

#include <optional>
#include <span>

class TClientDataSet;

namespace Aiepi {

struct Attention {
    QString sexo;             // SexoMF
    QDate nacimiento;         // FechaNac (invalid: unknown)
    QDate atencion;           // FechaAten
    int grupoEtnia = 0;       // GrupoEtnia
    QString regimen;          // Regimen
    QString diagnostico;      // Diagnostico, compared exactly
    QString tipoSer;          // TipoSerId
    int tipoCons = 0;         // TipoConsId
};

struct Mark {
    const char* column;
    QString value;            // "X", or the diagnosis code in its group's column
};

struct Classification {
    std::optional<int> edad;  // none without a birth or attention date
    Mark marks[12];
    int count = 0;
    void add(const char* AColumn, const QString& AValue) { marks[count++] = {AColumn, AValue}; }
    // The value of a column ("" when not marked).
    QString value(const char* AColumn) const;
};

// Whole years between the day before the birth and the attention (days / 365.25).
int edad(const QDate& ANacimiento, const QDate& AAtencion);
Classification classify(const Attention& AAttention);

// Every column the classification writes (the report rows' client columns).
std::span<const char* const> columns();

// Classifies the current row of the report's rows (in insert or edit): reads its server
// columns and writes Edad and the marks.
void classifyRow(TClientDataSet& ARow);

} // namespace Aiepi
