#pragma once
// The treatment plan that follows the odontogram: the lines a tooth's row calls for, each
// with its line code, its procedure code (by tooth type and the company's amalgam setting)
// and the names of the surfaces it covers; and the procedure a dental action proposes for
// a tooth in the procedure editor. Pure: no dataset is changed, no call is made.
#include <QList>
#include <QString>

class TClientDataSet;

namespace TreatmentPlan {

struct Line {
    int code;              // DatoTecn2: the condition's line code
    QString procedure;     // CodigoProd
    QString description;   // the surfaces, "OCLUSAL,VESTIBULAR" (empty for flags)
    bool operator==(const Line&) const = default;
};

// The lines of the current chart row, in the plan's order. Caries, temporary cement and
// non-cavitated caries share the line code 2: each gives its own entry, so that applying
// them in order leaves one line described by the last of them present on the tooth.
// AAmalgama is the company's "Amalgama" = "S".
QList<Line> linesOf(TClientDataSet& ARow, bool AAmalgama);

// The restoration of a tooth: "232102", or "232101" with the company's amalgam on a
// permanent premolar or molar (quadrants 1-4, positions 4-8).
QString restorationCode(int ATooth, bool AAmalgama);
// Extraction: "230101"; "230102" for 14, 24 and positions 6-8; "230201" for deciduous
// positions 1-3; "230202" for deciduous positions 4-5.
QString extractionCode(int ATooth);
// Root canal: "237301"; "237302" for 14 and 24; "237303" for positions 6-8.
QString rootCanalCode(int ATooth);

// The procedure the procedure editor proposes for a dental action on a tooth (empty when
// the action proposes none). The fluoride varnish (54) depends on the catalogue and is the
// editor's to settle. AAmalgamaEmp is the company's "Amalgama" = "S".
QString procedureOfAction(int AAction, int ATooth, bool AAmalgamaEmp);

} // namespace TreatmentPlan
