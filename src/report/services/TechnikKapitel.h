#pragma once
// The section of a kernel component in the services calculation form: the heading of its kind and
// its component writer.

#include "kernel/model/KernelBuilding.h"
#include "report/services/TechnikKontext.h"

#include <functional>

namespace technikbericht {

// The section of one component: its heading literal (bold, ending in ": ") and its writer; false
// for a kernel object that has no section.
bool Abschnitt(TTechnikKontext& k, const kernel::TKernelObject& component, QString& heading, std::function<void()>& write);
// The service a component's kernel kind prefix belongs to: 1 hot water, 2 ventilation, 3 heating,
// 4 cooling, 5 renewable electricity; 0 for none (type objects included).
int Dienst(const QString& prefix);

}  // namespace technikbericht
