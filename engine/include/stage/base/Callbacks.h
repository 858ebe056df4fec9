#pragma once
// Member-function callbacks on Ref-derived targets: a target object and a
// method pointer. Game classes pass their own methods through the
// STAGE_*_SELECTOR macros, which convert a derived class's method to the
// base form (the target must derive from Ref without virtual inheritance).

namespace stage {

class Ref;
class Node;

using CallFuncSelector = void (Ref::*)();
using CallFuncNSelector = void (Ref::*)(Node*);
using CallFuncNDSelector = void (Ref::*)(Node*, void*);
using CallFuncOSelector = void (Ref::*)(Ref*);
// Menu item activation: the item is the sender.
using MenuSelector = void (Ref::*)(Ref*);
// Scheduled callbacks receive the seconds elapsed since their last call.
using ScheduleSelector = void (Ref::*)(float);
// Notification observers receive the posted object (may be null).
using NotificationSelector = void (Ref::*)(Ref*);

}  // namespace stage

#define STAGE_CALLFUNC_SELECTOR(method) static_cast<::stage::CallFuncSelector>(&method)
#define STAGE_CALLFUNCN_SELECTOR(method) static_cast<::stage::CallFuncNSelector>(&method)
#define STAGE_CALLFUNCND_SELECTOR(method) static_cast<::stage::CallFuncNDSelector>(&method)
#define STAGE_CALLFUNCO_SELECTOR(method) static_cast<::stage::CallFuncOSelector>(&method)
#define STAGE_MENU_SELECTOR(method) static_cast<::stage::MenuSelector>(&method)
#define STAGE_SCHEDULE_SELECTOR(method) static_cast<::stage::ScheduleSelector>(&method)
#define STAGE_NOTIFICATION_SELECTOR(method) static_cast<::stage::NotificationSelector>(&method)
