#pragma once
// The causes of morbidity as the client counts them: the server sends the number of
// consultations per diagnosis, age and sex; they fold into one row per diagnosis with the
// counts per age group and sex, the totals per sex, the total and the counts that fit no
// group. The age groups and their titles come from the age limits: "1,6,12,18,29,60"
// unless the company sets its own list (at most six limits: the table holds groups and
// titles 0 to 6).
//
//   limits {1,6,12,18,29,60}: titles "Menor a 1", "1 a 5", "6 a 11", "12 a 17", "18 a 28",
//   "29 a 59", "Mayor a 60"; ages 0 to 5 count in group 0, 6 to 11 in group 1, ..., 29 to
//   59 in group 4, 60 and over in group 5.
//
// The titles run one ahead of the groups past the first (title 1 names group 0's upper
// part, title n the last group), as the printed report has always read them.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TClientDataSet;

namespace MorbidityFold {

inline constexpr int kMaxLimits = 6;
inline constexpr int kGroups = 7;   // Grupo0 .. Grupo6 of each sex

// The default limits.
QList<int> defaultLimits();
// The limits of a run: the default ones for an empty company list, otherwise the
// company's (comma-separated whole numbers, blanks around each allowed). A part that is
// not a whole number stops with the conversion error; more than six limits are refused.
QList<int> ageLimits(const QString& ACompanyList);

// The n + 1 titles of n limits.
QStringList titles(const QList<int>& ALimits);

// The group of an age (0 .. n - 1), or -1 for none: under the first limit group 0; from
// each limit up to the next one the group of that limit's place; from the last limit on
// the last group (an age equal to the last limit counts there too).
int ageGroup(int AAge, const QList<int>& ALimits);

// One row of the server's reply.
struct Input {
    QString diagnostico;   // DiagnosticoSal
    QString nombreDiag;
    int edad = 0;          // GrupoEdad: the patient's age in whole years
    QString sexo;          // SexoMF: "M" or "F"
    qint64 cantidad = 0;
};

// One folded diagnosis. A count never added to stays empty (as the report shows it).
struct Row {
    QString diagnostico;
    QString nombreDiag;
    std::array<std::optional<qint64>, kGroups> hombres{};   // GrupoNM
    std::array<std::optional<qint64>, kGroups> mujeres{};   // GrupoNF
    std::optional<qint64> errado;                            // GrupoE: no group, or a sex other than M and F
    std::optional<qint64> totalM;                            // GrupoTotM
    std::optional<qint64> totalF;                            // GrupoTotF: every sex but "M"
    qint64 total = 0;                                        // GrupoTot
};

// The rows folded, one per diagnosis in the order each first comes (a hash index on the
// diagnosis code, never a search per row).
QList<Row> fold(const QList<Input>& ARows, const QList<int>& ALimits);

// The rows of a reply (DiagnosticoSal, NombreDiag, GrupoEdad, SexoMF, Cantidad; a missing
// field or a null reads as empty or 0). A diagnosis's name is read from its first row
// only, the one the fold keeps.
QList<Input> readReply(TClientDataSet& AReply);
// The folded rows appended to the table (emptied first) and the ranking made current: the
// index "GrupoTot", descending on GrupoTot (most frequent first).
void writeRows(const QList<Row>& ARows, TClientDataSet& AConsulta);
// The one row of titles (Titulo0 .. Titulo6; those past n left empty), emptied first.
void writeTitles(const QStringList& ATitles, TClientDataSet& ATitulos);

} // namespace MorbidityFold
