#pragma once
// The editors every form of the module shares: the site (the session's at start) and the
// insurer (any insurer known by its code, active or not), and the module's data module.
#include "framework/formfoundation/reports/ReportSpec.h"

class ModuleData;
class QObject;

ReportField referralSiteField();
ReportField referralInsurerField();
ModuleData* referralData(QObject* AOwner);
