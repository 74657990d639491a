#include "health/formengine/grids/LabResultsGrid.h"

#include "health/formengine/FormControls.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

struct LabColumn {
    const char* field;
    const char* caption;
    int width;
    bool visible;
};

// The family's columns, in order.
const LabColumn kLabColumns[] = {
    {"CodigoProd", "Código", 70, true},
    {"NombreProd", "Laboratorio", 200, true},
    {"Titulo", "Análisis", 160, true},
    {"Resultado", "Resultado", 120, true},
    {"FechaLab", "Fecha Lab", 90, true},
    {"Unidad", "Unidad", 70, true},
    {"Referencia", "Valores de Referencia", 140, true},
    {"VariableId", "VariableId", 0, false},
    {"ProductoId", "ProductoId", 0, false},
    {"TipoDato", "Tipo Dato", 0, false},
    {"Valores", "Valores", 0, false},
};

bool sameExam(const GridRecord& a, const GridRecord& b, GridColumn*)
{
    return a.Values(QStringLiteral("ProductoId")) == b.Values(QStringLiteral("ProductoId"));
}

} // namespace

LabResultsGrid::LabResultsGrid(GridView* grid, ListKey key) : QObject(grid), m_grid(grid), m_key(key)
{
    // The repository's editors, kept by the data type they edit.
    GridCellEditor& text = editorOf(QStringLiteral("C"));
    text.Name = QStringLiteral("edTextEdit");
    text.Kind = GridEditorKind::Text;
    GridCellEditor& memo = editorOf(QStringLiteral("M"));
    memo.Name = QStringLiteral("edBlobEdit");
    memo.Kind = GridEditorKind::Memo;
    memo.PopupWidth = 450;
    GridCellEditor& number = editorOf(QStringLiteral("N"));
    number.Name = QStringLiteral("edCalcEdit");
    number.Kind = GridEditorKind::Text;
    number.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    GridCellEditor& date = editorOf(QStringLiteral("D"));
    date.Name = QStringLiteral("edDateEdit");
    date.Kind = GridEditorKind::Date;
}

LabResultsGrid::~LabResultsGrid() = default;

GridCellEditor& LabResultsGrid::editorOf(const QString& name)
{
    std::unique_ptr<GridCellEditor>& e = m_editors[name];
    if (!e) {
        e = std::make_unique<GridCellEditor>();
        e->Name = name;
        e->OnValidate = [this](QVariant& shown, QString& errorText, bool& error) {
            if (!m_validation)
                return;
            QString typed = shown.toString();
            const QString refusal = m_validation(GridRecord(m_grid, m_grid->focusedSourceRow()), typed);
            if (refusal.isEmpty()) {
                shown = typed;
                return;
            }
            errorText = refusal;
            error = true;
        };
    }
    return *e;
}

void LabResultsGrid::createColumns(bool referenceEditable)
{
    const QString view = m_grid->objectName();
    m_grid->BeginUpdate();
    for (const LabColumn& c : kLabColumns) {
        GridColumn* col = m_grid->addColumn(view + FormControls::tableText(c.field), FormControls::tableText(c.field), FormControls::tableText(c.caption), c.width);
        col->setVisible(c.visible);
        col->Options.Sorting = false;
        col->Options.Filtering = false;
        const QString field = FormControls::tableText(c.field);
        if (field == QLatin1String("CodigoProd") || field == QLatin1String("NombreProd")) {
            col->MergeCells = true;
            col->OnCompareRowValuesForCellMerging = sameExam;
        } else if (field == QLatin1String("Resultado")) {
            bindResultColumn(col);
        } else if (field == QLatin1String("FechaLab")) {
            col->Options.Editing = true;
            col->Kind = GridCellKind::Date;
            col->DisplayFormat = QStringLiteral("dd/mm/yyyy");
        } else if (field == QLatin1String("Referencia")) {
            col->Options.Editing = referenceEditable;
        }
    }
    m_grid->EndUpdate();
}

void LabResultsGrid::bindResultColumn(GridColumn* column)
{
    m_result = column;
    column->Options.Editing = true;
    column->Properties = editorOf(QStringLiteral("C"));
    column->OnGetProperties = [this](const GridRecord& row, GridColumn*) { return editorFor(row); };
}

QString LabResultsGrid::listEditorName(const QVariant& productoId, const QVariant& variableId) const
{
    return QStringLiteral("Editor") + (m_key == ListKey::ExamAndVariable ? productoId.toString() : QString())
        + variableId.toString();
}

QString LabResultsGrid::listKey(const QVariant& productoId, const QVariant& variableId) const
{
    // The joined name is ambiguous ("Editor" 1 23 and "Editor" 12 3 are one text): the
    // lists are kept by the pair itself.
    if (m_key == ListKey::Variable)
        return QStringLiteral("L|") + variableId.toString();
    return QStringLiteral("L|") + productoId.toString() + QLatin1Char('|') + variableId.toString();
}

void LabResultsGrid::prepareRow(TClientDataSet& row)
{
    TField* referencia = row.FindField(QStringLiteral("Referencia"));
    TField* inf = row.FindField(QStringLiteral("LimiteInf"));
    TField* sup = row.FindField(QStringLiteral("LimiteSup"));
    // The limits as the reply wrote them (money fields exactly, never through a double).
    if (referencia && inf && sup && referencia->AsString().isEmpty()) {
        const Currency desde = inf->AsCurrency();
        const Currency hasta = sup->AsCurrency();
        if (!(desde == Currency() && hasta == Currency()))
            referencia->SetAsString(desde.toString() + QStringLiteral(" - ") + hasta.toString());
    }

    TField* tipo = row.FindField(QStringLiteral("TipoDato"));
    if (!tipo || tipo->AsString() != QLatin1String("L"))
        return;
    TField* producto = row.FindField(QStringLiteral("ProductoId"));
    TField* variable = row.FindField(QStringLiteral("VariableId"));
    TField* valores = row.FindField(QStringLiteral("Valores"));
    const QVariant productoId = producto ? producto->Value() : QVariant();
    const QVariant variableId = variable ? variable->Value() : QVariant();
    const QString key = listKey(productoId, variableId);
    // An exam's variable listed twice keeps the list of its first row.
    if (m_key == ListKey::ExamAndVariable && m_editors.count(key))
        return;
    GridCellEditor& list = editorOf(key);
    list.Name = listEditorName(productoId, variableId);
    list.Kind = GridEditorKind::List;
    list.Items.Clear();
    StringList lines;
    lines.setText(valores ? valores->AsString() : QString());
    for (int i = 0; i < lines.count(); ++i)
        list.Items.Add(lines[i], lines[i]);
}

LabResultsGrid::Preparing::Preparing(LabResultsGrid* grid, TClientDataSet* rows)
    : m_rows(rows), m_before(std::exchange(rows->BeforePost, [grid](TClientDataSet& ds) { grid->prepareRow(ds); }))
{
}

LabResultsGrid::Preparing::Preparing(Preparing&& other) noexcept
    : m_rows(std::exchange(other.m_rows, nullptr)), m_before(std::move(other.m_before))
{
}

LabResultsGrid::Preparing::~Preparing()
{
    if (m_rows)
        m_rows->BeforePost = std::move(m_before);
}

const GridCellEditor* LabResultsGrid::editorFor(const GridRecord& row) const
{
    const QString type = row.Values(QStringLiteral("TipoDato")).toString();
    const QString name = type == QLatin1String("L")
        ? listKey(row.Values(QStringLiteral("ProductoId")), row.Values(QStringLiteral("VariableId")))
        : type;
    if (type.isEmpty())
        return nullptr;
    const auto it = m_editors.find(name);
    return it == m_editors.end() ? nullptr : it->second.get();
}

const GridCellEditor* LabResultsGrid::listEditor(const QString& name) const
{
    for (const auto& [key, editor] : m_editors)
        if (editor->Kind == GridEditorKind::List && editor->Name == name)
            return editor.get();
    return nullptr;
}

const GridCellEditor* LabResultsGrid::listEditor(const QVariant& productoId, const QVariant& variableId) const
{
    const auto it = m_editors.find(listKey(productoId, variableId));
    return it == m_editors.end() || it->second->Kind != GridEditorKind::List ? nullptr : it->second.get();
}

int LabResultsGrid::mergeSaved(TClientDataSet* saved, Unmatched unmatched)
{
    const QString key = QStringLiteral("ProductoId;VariableId");
    if (unmatched == Unmatched::Drop)
        return mergeRowsByKey(saved, m_grid->DataSet(), key);
    const MergedRows merged = upsertRowsByKey(saved, m_grid->DataSet(), key);
    return merged.replaced + merged.appended;
}

void LabResultsGrid::setValidation(Validation check)
{
    m_validation = std::move(check);
}

void LabResultsGrid::checkNumbers()
{
    setValidation([](const GridRecord& row, QString& typed) {
        return row.Values(QStringLiteral("TipoDato")).toString() == QLatin1String("N") ? numberRefusal(typed) : QString();
    });
}

QString LabResultsGrid::numberRefusal(QString& ATyped)
{
    if (ATyped.trimmed().isEmpty())
        return QString();
    double v = 0;
    if (!TryStrToFloat(ATyped.trimmed(), v))
        return QStringLiteral("El valor especificado no es valor válido para este campo");
    ATyped = FloatToStr(v);
    return QString();
}

void LabResultsGrid::moveDownOnEnter()
{
    m_grid->OnKeyPress = [grid = QPointer<GridView>(m_grid)](QKeyEvent* e) {
        if (!grid || (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter))
            return;
        e->accept();
        auto down = [grid] {
            if (!grid || grid->activeEditor())
                return;
            const QModelIndex at = grid->currentIndex();
            const QModelIndex below = at.isValid() ? grid->model()->index(at.row() + 1, at.column(), at.parent()) : QModelIndex();
            if (below.isValid())
                grid->setCurrentIndex(below);
        };
        // Inside an editor the cell's own commit comes first.
        if (grid->activeEditor())
            QTimer::singleShot(0, grid, down);
        else
            down();
    };
}
