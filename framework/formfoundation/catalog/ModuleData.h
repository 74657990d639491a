#pragma once
// The base of a module's data module: a QObject owning the module's named client
// datasets, made from a table, plus the references to the session's connections the
// module's forms call through. Every form creates its own instance with itself as owner.
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <initializer_list>

class TdmBase;
class TTCPClient;

// One dataset of a data module.
struct DataSetSpec {
    QString name{};                      // objectName, e.g. "tbSede"
    QList<TFieldDef> fields{};           // fixed fields; when given the dataset is created open and empty
    TClientDataSet::Event beforePost{};  // optional BeforePost hook
    TClientDataSet::Event afterOpen{};   // optional AfterOpen hook
};

class ModuleData : public QObject {
    Q_OBJECT
public:
    explicit ModuleData(QObject* AOwner = nullptr);
    ModuleData(QObject* AOwner, const QList<DataSetSpec>& ATable);
    // Datasets without fixed fields (each reply gives them theirs), by name.
    ModuleData(QObject* AOwner, std::initializer_list<const char*> ANames);
    ~ModuleData() override;

    // Adds a dataset owned by this module (an existing one of the same name is returned unchanged).
    TClientDataSet* addDataSet(const DataSetSpec& ASpec);
    void addDataSets(const QList<DataSetSpec>& ATable);
    // The dataset with that objectName (case-insensitive), nullptr when there is none.
    TClientDataSet* dataset(const QString& AName) const;
    // As dataset(), raising an error naming the dataset when there is none.
    TClientDataSet& requireDataSet(const QString& AName) const;
    QList<TClientDataSet*> datasets() const;

    // Takes svrCont = "client" (and svrFind = "Find" when AWithFind) from the session's
    // data module. The connections belong to the session and are never freed here.
    void setConexion(TdmBase& ADmBase, bool AWithFind = false);
    TdmBase* dmBase() const { return FDmBase.data(); }

    TTCPClient* svrCont = nullptr;   // "client": every call of the form
    TTCPClient* svrFind = nullptr;   // "Find": handed to the lookup binders

private:
    QList<QPointer<TClientDataSet>> FDataSets;
    QPointer<TdmBase> FDmBase;
};
