#pragma once
// What the fixed-asset report tables share: the look-up editors of their panels (group,
// dependency, responsible, cost centre, asset), each a type-ahead list where the report
// has one and the code check of AssetChecks that puts the record's id in the combo's Tag
// and its name in the label beside it; the cost centre's code and name in the parameter
// record; and the columns and formats of the data views.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/formfoundation/reports/ReportSpec.h"

#include <QString>

class ReportLauncherForm;
class TClientDataSet;

namespace FixedAssetReport {

// The program the design right is asked on by the members that have none of their own.
inline const QString kProgram = QStringLiteral("FixedAssetReport.BPL");
inline const QString kAmounts = QStringLiteral(",0.00;-,0.00");
inline const QString kDate = QStringLiteral("dd/mm/yyyy");

enum class Lookup { Group, Dependency, Responsible, CostCentre, Asset };

struct LookupBox {
    const char* objectName;   // "dbGrupo"
    const char* label;        // "Grupo :"
    const char* labelName;    // the name label beside it ("lbGrupo")
    const char* field;        // the parameter field taking the id ("GrupoActId"; "" = none)
    bool typeAhead = true;    // false: the code is typed and checked only
};

ReportField lookup(Lookup AKind, const LookupBox& ABox);

// The look-ups as most panels have them.
ReportField groupBox();          // "Grupo :" dbGrupo -> GrupoActId
ReportField dependencyBox();     // "Dependencia :" dbCarpetaId -> CarpetaId
ReportField responsibleBox();    // "Responsable :" dbResponsableId -> ResponsableId
ReportField costCentreBox(bool ATypeAhead);   // "Centro de Co&sto :" edProyectoId -> ProyectoId
ReportField assetBox(const char* ALabel);     // dbActivo -> ActivoId

// CodigoProy (the code as typed) and NombreProy (the name shown) only while a cost centre
// is chosen; otherwise both travel empty.
void costCentreParams(ReportLauncherForm& AForm, TClientDataSet& AParams);

// A column of a data view; "dd/mm/yyyy" or an amount format where given.
ReportColumn column(const char* AField, const char* ACaption, const QString& AFormat = QString());
ReportColumn amount(const char* AField, const char* ACaption, bool ASummed = false);
// "Activo" for "AC", "Baja " for "CE".
ReportColumn stateColumn();

// The asset list's columns, which the by-account view repeats; ASummed puts the sums of
// the six amounts in the footer.
SpecList<ReportColumn> assetColumns(bool ASummed);

} // namespace FixedAssetReport
