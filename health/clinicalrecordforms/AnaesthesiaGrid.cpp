#include "health/clinicalrecordforms/AnaesthesiaGrid.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

namespace anaesthesia {

namespace {

const QString kPrefix = QStringLiteral("HORA_");
constexpr qint64 kSlotColumn = 1;   // Tag of the slot columns

bool outside(const QDateTime& ASlot, const Window& AWindow)
{
    const QList<QDateTime> all = slotTimes(AWindow);
    return all.isEmpty() || ASlot < all.first() || ASlot > AWindow.end;
}

} // namespace

qint64 wholeHours(const QDateTime& AStart, const QDateTime& AEnd)
{
    return AStart.secsTo(AEnd) / 3600;
}

Window adjustWindow(Window w, Edited AEdited, const QDateTime& AServerTime)
{
    if (!w.start.isValid() || !w.end.isValid())
        return w;
    if (wholeHours(w.start, w.end) > 24) {
        if (AEdited == Edited::End)
            w.start = w.end.addSecs(-24 * 3600);
        else
            w.end = w.start.addSecs(24 * 3600);
    }
    if (AServerTime.isValid() && w.start > AServerTime) {
        w.start = AServerTime;
        if (wholeHours(w.start, w.end) > 24)
            w.end = w.start.addSecs(24 * 3600);
    }
    return w;
}

QList<QDateTime> slotTimes(const Window& w)
{
    QList<QDateTime> out;
    if (!w.start.isValid() || !w.end.isValid())
        return out;
    const QTime t = w.start.time();
    QDateTime slot = naive::dateTime(w.start.date(), QTime(t.hour(), t.minute() - t.minute() % 5));
    for (; slot <= w.end; slot = slot.addSecs(300))
        out.append(slot);
    return out;
}

QString columnName(const QDateTime& ASlot)
{
    return kPrefix + ASlot.toString(QStringLiteral("yyyy_MM_dd_HH_mm"));
}

QDateTime slotOfColumn(const QString& AColumn)
{
    if (!AColumn.startsWith(kPrefix, Qt::CaseInsensitive))
        return {};
    const QStringList parts = AColumn.mid(kPrefix.size()).split(QLatin1Char('_'));
    if (parts.size() != 5)
        return {};
    int v[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok)
            return {};
    }
    const QDate d(v[0], v[1], v[2]);
    const QTime t(v[3], v[4]);
    if (!d.isValid() || !t.isValid())
        return {};
    return naive::dateTime(d, t);
}

const QList<Variable>& variables()
{
    static const QList<Variable> kVariables = {
        {"ETCO2", "Dióxido de carbono (ETCO2)", true},
        {"FrecCard", "Frecuencia Cardiaca", true},
        {"FrecResp", "Frecuencia Respiratoria", true},
        {"SatArtOxig", "Saturación Arterial Oxigeno", true},
        {"TensArtD", "Tensión Arterial Diástole", true},
        {"TensArtS", "Tensión Arterial Sístole", true},
        {"IniCirugia", "Inicio Cirugia", false},
        {"IniAnest", "Inicio Anestesia", false},
        {"FinCirugia", "Fin Cirugia", false},
        {"FinAnesT", "Fin Anestesia", false},
    };
    return kVariables;
}

namespace {

bool isNumeric(const QString& AVariable)
{
    for (const Variable& v : variables())
        if (AVariable.compare(QLatin1String(v.code), Qt::CaseInsensitive) == 0)
            return v.numeric;
    return false;
}

GridCellEditor numberEditor()
{
    GridCellEditor e;
    e.Kind = GridEditorKind::Number;
    e.Name = QStringLiteral("edNumero");
    e.Alignment = Qt::AlignCenter;
    e.OnValidate = [](QVariant& value, QString& text, bool& error) {
        const QString typed = value.toString().trimmed();
        if (typed.isEmpty())
            return;
        bool ok = false;
        const double n = QString(typed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || n < 0) {
            error = true;
            text = QStringLiteral("El valor especificado no es valor válido para este campo");
        }
    };
    return e;
}

GridCellEditor markEditor()
{
    GridCellEditor e;
    e.Kind = GridEditorKind::Text;
    e.Name = QStringLiteral("edMarca");
    e.Alignment = Qt::AlignCenter;
    e.MaxLength = 1;
    e.CharCase = TEditCharCase::ecUpperCase;
    return e;
}

const GridCellEditor& numberEditorOnce()
{
    static const GridCellEditor e = numberEditor();
    return e;
}
const GridCellEditor& markEditorOnce()
{
    static const GridCellEditor e = markEditor();
    return e;
}

} // namespace

AnaesthesiaGrid::AnaesthesiaGrid(QWidget* AParent, TClientDataSet& AStored) : m_parent(AParent), m_stored(AStored)
{
    m_captura = new TClientDataSet(AParent);
    m_captura->setObjectName(QStringLiteral("tbCapturaAns"));
    m_source = new TDataSource(QStringLiteral("dsCapturaAns"), AParent);
    m_grid = new GridView(AParent, QStringLiteral("tvAnestesia"));
    m_grid->setDataSource(m_source);
    GridColumn* caption = m_grid->addColumn(QStringLiteral("tvAnestesiaNombreVar"), QStringLiteral("NombreVar"),
                                            QStringLiteral("Variable"), 200);
    caption->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    caption->Options.Filtering = false;
    caption->Options.Sorting = false;
    caption->Options.Editing = false;
}

AnaesthesiaGrid::~AnaesthesiaGrid() = default;

void AnaesthesiaGrid::setEditable(bool AEditable)
{
    m_editable = AEditable;
    for (int i = 0; i < m_grid->ColumnCount(); ++i)
        if (GridColumn* c = m_grid->Columns(i); c->Tag == kSlotColumn)
            c->Options.Editing = AEditable;
}

void AnaesthesiaGrid::ensureStoredFields()
{
    bool complete = m_stored.Active() && m_stored.FindField(QStringLiteral("Fecha"));
    for (const Variable& v : variables())
        complete = complete && m_stored.FindField(QString::fromLatin1(v.code));
    if (complete)
        return;
    m_stored.Close();
    m_stored.FieldDefs().Clear();
    m_stored.FieldDefs().Add(QStringLiteral("Fecha"), ftDateTime);
    for (const Variable& v : variables())
        m_stored.FieldDefs().Add(QString::fromLatin1(v.code).toUpper(), v.numeric ? ftFloat : ftString, v.numeric ? 0 : 5);
    m_stored.CreateDataSet();
}

void AnaesthesiaGrid::store()
{
    if (!m_captura->Active())
        return;
    if (m_captura->State() == dsEdit || m_captura->State() == dsInsert)
        m_captura->Post();
    ensureStoredFields();
    m_stored.EmptyDataSet();
    // The variables' stored columns, in the grid's row order.
    QList<TField*> targets;
    QList<bool> numeric;
    for (m_captura->First(); !m_captura->Eof(); m_captura->Next()) {
        const QString variable = m_captura->FieldByName(QStringLiteral("Variable"))->AsString();
        targets << m_stored.FindField(variable.toUpper());
        numeric << isNumeric(variable);
    }
    for (int c = 2; c < m_captura->FieldCount(); ++c) {
        TField* cell = m_captura->Fields(c);
        const QDateTime slot = slotOfColumn(cell->FieldName());
        if (!slot.isValid())
            continue;
        m_stored.Append();
        m_stored.FieldByName(QStringLiteral("Fecha"))->SetAsDateTime(slot);
        int row = 0;
        for (m_captura->First(); !m_captura->Eof(); m_captura->Next(), ++row) {
            const QString text = cell->AsString().trimmed();
            TField* target = targets.value(row);
            if (text.isEmpty() || !target)
                continue;
            if (!numeric.value(row)) {
                target->SetAsString(text);
                continue;
            }
            bool ok = false;
            const double n = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (ok)
                target->SetAsFloat(n);
        }
        m_stored.Post();
    }
    m_captura->First();
}

bool AnaesthesiaGrid::storedOutside(const Window& AWindow) const
{
    if (!m_stored.Active() || !m_stored.FindField(QStringLiteral("Fecha")))
        return false;
    for (m_stored.First(); !m_stored.Eof(); m_stored.Next()) {
        if (!outside(m_stored.FieldByName(QStringLiteral("Fecha"))->AsDateTime(), AWindow))
            continue;
        for (int i = 0; i < m_stored.FieldCount(); ++i) {
            TField* f = m_stored.Fields(i);
            if (f->FieldName().compare(QLatin1String("Fecha"), Qt::CaseInsensitive) != 0 && !f->IsNull()
                && !f->AsString().trimmed().isEmpty())
                return true;
        }
    }
    return false;
}

void AnaesthesiaGrid::rebuild(const Window& AWindow)
{
    m_source->SetDataSet(nullptr);
    m_grid->BeginUpdate();
    struct Release {
        AnaesthesiaGrid* g;
        ~Release()
        {
            g->m_grid->EndUpdate();
            g->m_source->SetDataSet(g->m_captura);
        }
    } release{this};
    store();
    m_grid->removeColumnsByTag(kSlotColumn);
    m_captura->Close();
    m_captura->FieldDefs().Clear();
    m_captura->FieldDefs().Add(QStringLiteral("Variable"), ftString, 20);
    m_captura->FieldDefs().Add(QStringLiteral("NombreVar"), ftString, 120);
    for (const QDateTime& slot : slotTimes(AWindow)) {
        const QString name = columnName(slot);
        m_captura->FieldDefs().Add(name, ftString, 20);
        GridColumn* c = m_grid->addColumn(QStringLiteral("tv") + name, name, slot.toString(QStringLiteral("HH:mm")), 60);
        c->Tag = kSlotColumn;
        c->HeaderAlignment = Qt::AlignCenter;
        c->Alignment = Qt::AlignCenter;
        c->Options.Filtering = false;
        c->Options.Sorting = false;
        c->Options.Editing = m_editable;
        c->OnGetProperties = [](const GridRecord& r, GridColumn*) -> const GridCellEditor* {
            return isNumeric(r.Values(QStringLiteral("Variable")).toString()) ? &numberEditorOnce() : &markEditorOnce();
        };
    }
    m_captura->CreateDataSet();
    for (const Variable& v : variables())
        m_captura->AppendRecord({QString::fromLatin1(v.code), QString::fromUtf8(v.caption)});
    load();
    m_captura->First();
}

void AnaesthesiaGrid::load()
{
    if (!m_stored.Active() || !m_stored.FindField(QStringLiteral("Fecha")))
        return;
    // The stored rows' slot columns, once.
    QList<TField*> slotsOfRows;
    for (m_stored.First(); !m_stored.Eof(); m_stored.Next())
        slotsOfRows << m_captura->FindField(columnName(m_stored.FieldByName(QStringLiteral("Fecha"))->AsDateTime()));
    for (m_captura->First(); !m_captura->Eof(); m_captura->Next()) {
        TField* source = m_stored.FindField(m_captura->FieldByName(QStringLiteral("Variable"))->AsString());
        if (!source)
            continue;
        bool editing = false;
        int row = 0;
        for (m_stored.First(); !m_stored.Eof(); m_stored.Next(), ++row) {
            TField* cell = slotsOfRows.value(row);
            if (!cell || source->IsNull())
                continue;
            if (!editing) {
                m_captura->Edit();
                editing = true;
            }
            cell->SetAsString(source->AsString());
        }
        if (editing)
            m_captura->Post();
    }
}

} // namespace anaesthesia
