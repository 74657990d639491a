#pragma once
// The vaccination plan grid of the clinical records: one row per dose of the plan
// (VacunaId, OrdenId, EdadVacuna, GrupoVacuna, NombreVacuna, DosisVacuna, ProductoId,
// CodigoProd, and the client's FechaApl, Vacunador, IngresoId), grouped and coloured
// by the age at which each dose is due, editable only for the doses of this admission
// or not yet applied.
//
//   FVacunas = new VaccinePlanGrid(tvVacuna, FIngresoId);
//   FVacunas->createColumns(29);
//   FVacunas->setStyles(dmData(), kVacunaColores);     // "Vacuna0".. in the session
//   tbVacuna->SetIndexFieldNames("OrdenId");
//   FVacunas->buildGroups();
//   FVacunas->setDefaultVaccinator(sessionUserName);   // new and modify modes
#include <QObject>
#include <QRgb>
#include <QStringList>

#include <span>
#include <vector>

// The vaccine rows' colours of the child visits, registered first-wins for the session
// as "Vacuna0" to "Vacuna4".
inline constexpr QRgb kChildVaccineColours[] = {qRgb(255, 255, 224), qRgb(255, 238, 229), qRgb(229, 255, 229),
                                                qRgb(220, 244, 255), qRgb(255, 225, 255)};

class GridColumn;
class GridRecord;
class GridView;
class TdmBase;
struct CellStyle;

class VaccinePlanGrid : public QObject {
    Q_OBJECT
public:
    VaccinePlanGrid(GridView* grid, int ingresoId);

    // The plan's columns: hidden VacunaId; "Edad Vacunación" (equal neighbours shown
    // once); the group and "Vacuna" (shown once only within one due age); "Dosis";
    // "Fecha Aplicación" (editable, posted at once); "Nombre Vacunador" (editable,
    // upper case); hidden ProductoId, IngresoId, CodigoProd. No sorting, filtering or
    // moving; every row rowHeight pixels high.
    void createColumns(int rowHeight = 23, const QString& vaccineCaption = QStringLiteral("Vacuna"));

    // The row styles: the session's styles "Vacuna0", "Vacuna1"... (registered with
    // these backgrounds and black text unless another form registered them first).
    // Groups take them in turn, rotation at a time (the forms cycle through four).
    void setStyles(TdmBase* session, std::span<const QRgb> backgrounds, int rotation = 4);
    void setStyles(std::vector<CellStyle*> styles, int rotation);

    // The due ages in the plan's order (each once, compared without regard to case);
    // afterwards the plan is on its first row.
    void buildGroups();
    const QStringList& groups() const { return m_groups; }
    // A row's style: by its due age's group; none for a row without a due age.
    CellStyle* styleFor(const GridRecord& row) const;
    // A dose may be edited when no admission applied it or this one did.
    bool canEdit(const GridRecord& row) const;

    // Typing an application date in an empty vaccinator's row fills it with the name;
    // clearing the date empties the vaccinator. An empty name switches it off.
    void setDefaultVaccinator(const QString& name) { m_vaccinator = name; }

private:
    void dateEdited();

    GridView* m_grid;
    int m_ingresoId;
    QStringList m_groups;
    std::vector<CellStyle*> m_styles;
    int m_rotation = 4;
    QString m_vaccinator;
};
