#include "health/formengine/grids/VaccinePlanGrid.h"

#include "health/formengine/FormControls.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"

#include <algorithm>

namespace {

struct VaccineColumn {
    const char* field;
    const char* caption;
    int width;
    bool visible;
};

const VaccineColumn kVaccineColumns[] = {
    {"VacunaId", "", 0, false},
    {"EdadVacuna", "Edad Vacunación", 110, true},
    {"GrupoVacuna", "", 90, true},
    {"NombreVacuna", "Vacuna", 200, true},
    {"DosisVacuna", "Dosis", 90, true},
    {"FechaApl", "Fecha Aplicación", 100, true},
    {"Vacunador", "Nombre Vacunador", 180, true},
    {"ProductoId", "", 0, false},
    {"IngresoId", "", 0, false},
    {"CodigoProd", "", 0, false},
};

int indexOfAge(const QStringList& ages, const QString& age)
{
    for (int i = 0; i < ages.size(); ++i)
        if (ages[i].compare(age, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A group or vaccine name is one block only within one due age.
bool sameBlock(const GridRecord& a, const GridRecord& b, GridColumn* column)
{
    const QString age = QStringLiteral("EdadVacuna");
    return a.Values(age) == b.Values(age) && a.Values(column->FieldName()) == b.Values(column->FieldName());
}

} // namespace

VaccinePlanGrid::VaccinePlanGrid(GridView* grid, int ingresoId) : QObject(grid), m_grid(grid), m_ingresoId(ingresoId)
{
    m_grid->OnGetContentStyle = [this](const GridRecord& row, GridColumn*) { return styleFor(row); };
    m_grid->OnEditing = [this](GridColumn*, bool& allow) {
        const int row = m_grid->focusedSourceRow();
        allow = allow && row >= 0 && canEdit(GridRecord(m_grid, row));
    };
}

void VaccinePlanGrid::createColumns(int rowHeight, const QString& vaccineCaption)
{
    const QString view = m_grid->objectName();
    m_grid->RowHeight = rowHeight;
    m_grid->BeginUpdate();
    for (const VaccineColumn& c : kVaccineColumns) {
        const QString field = FormControls::tableText(c.field);
        GridColumn* col = m_grid->addColumn(view + field, field,
                                            field == QLatin1String("NombreVacuna") ? vaccineCaption : FormControls::tableText(c.caption), c.width);
        col->setVisible(c.visible);
        col->Options.Sorting = false;
        col->Options.Filtering = false;
        col->Options.Moving = false;
        if (field == QLatin1String("EdadVacuna") || field == QLatin1String("GrupoVacuna") ||
            field == QLatin1String("NombreVacuna")) {
            col->Alignment = Qt::AlignCenter;
            col->MergeCells = true;
            if (field != QLatin1String("EdadVacuna"))
                col->OnCompareRowValuesForCellMerging = sameBlock;
            // The vaccine group's label is written upwards across its block.
            col->TextVertical = field == QLatin1String("GrupoVacuna");
        } else if (field == QLatin1String("FechaApl")) {
            col->Alignment = Qt::AlignCenter;
            col->Kind = GridCellKind::Date;
            col->DisplayFormat = QStringLiteral("dd/mm/yyyy");
            col->Options.Editing = true;
            col->OnEditValueChanged = [this](GridColumn*) { dateEdited(); };
        } else if (field == QLatin1String("Vacunador")) {
            col->Options.Editing = true;
            col->Properties.Kind = GridEditorKind::Text;
            col->Properties.CharCase = TEditCharCase::ecUpperCase;
            col->Properties.OnValidate = [](QVariant& shown, QString&, bool&) { shown = shown.toString().toUpper(); };
        }
    }
    m_grid->EndUpdate();
}

void VaccinePlanGrid::setStyles(TdmBase* session, std::span<const QRgb> backgrounds, int rotation)
{
    std::vector<CellStyle*> styles;
    for (size_t i = 0; i < backgrounds.size(); ++i)
        styles.push_back(session->AddAppStyle(QStringLiteral("Vacuna%1").arg(i), QColor(backgrounds[i]), Qt::black));
    setStyles(std::move(styles), rotation);
}

void VaccinePlanGrid::setStyles(std::vector<CellStyle*> styles, int rotation)
{
    m_styles = std::move(styles);
    m_rotation = std::clamp(rotation, 1, std::max<int>(1, int(m_styles.size())));
    m_grid->refresh();
}

void VaccinePlanGrid::buildGroups()
{
    m_groups.clear();
    TClientDataSet* plan = m_grid->DataSet();
    if (!plan || !plan->Active())
        return;
    plan->DisableControls();
    for (plan->First(); !plan->Eof(); plan->Next()) {
        const QString age = plan->FieldByName(QStringLiteral("EdadVacuna"))->AsString();
        if (indexOfAge(m_groups, age) < 0)
            m_groups << age;
    }
    plan->First();
    plan->EnableControls();
}

CellStyle* VaccinePlanGrid::styleFor(const GridRecord& row) const
{
    const QVariant age = row.Values(QStringLiteral("EdadVacuna"));
    if (m_styles.empty() || !age.isValid() || age.isNull())
        return nullptr;
    const int group = indexOfAge(m_groups, age.toString());
    return group < 0 ? nullptr : m_styles[size_t(group % m_rotation)];
}

bool VaccinePlanGrid::canEdit(const GridRecord& row) const
{
    const QVariant by = row.Values(QStringLiteral("IngresoId"));
    return !by.isValid() || by.isNull() || by.toInt() == m_ingresoId;
}

void VaccinePlanGrid::dateEdited()
{
    TClientDataSet* plan = m_grid->DataSet();
    if (m_vaccinator.isEmpty() || !plan)
        return;
    TField* date = plan->FieldByName(QStringLiteral("FechaApl"));
    TField* who = plan->FieldByName(QStringLiteral("Vacunador"));
    QString wanted = who->AsString();
    if (date->IsNull())
        wanted.clear();
    else if (wanted.isEmpty())
        wanted = m_vaccinator;
    if (wanted == who->AsString())
        return;
    plan->Edit();
    who->SetAsString(wanted);
    plan->Post();
}
