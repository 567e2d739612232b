// The tasks of the message system: the program's, and one for each system program.
#include "user/idle.h"
#include "user/input.h"
#include "user/queue.h"
#include "user/timers.h"
#include "user/window.h"

#include <algorithm>

namespace win16::user {
namespace {

Task* current = nullptr;

} // namespace

std::vector<std::unique_ptr<Task>>& tasks()
{
    static std::vector<std::unique_ptr<Task>> list;
    return list;
}

Task* findTask(const Task* task)
{
    auto it = std::find_if(tasks().begin(), tasks().end(), [task](const auto& t) { return t.get() == task; });
    return it == tasks().end() ? nullptr : it->get();
}

Task* taskOfWindow(HWND hwnd)
{
    if (!hwnd)
        return current;
    const Window* w = windowFromHandle(hwnd);
    if (!w)
        return nullptr;
    Task* owner = findTask(w->task);
    return owner ? owner : current;
}

Task* currentTask()
{
    return current;
}

Task* createTask(HINSTANCE instance)
{
    auto task = std::make_unique<Task>();
    task->instance = instance;
    tasks().push_back(std::move(task));
    return tasks().back().get();
}

HINSTANCE taskInstance(const Task* task)
{
    return task ? task->instance : 0;
}

TaskScope::TaskScope(Task* task) : previous(current)
{
    if (task)
        current = task;
}

TaskScope::~TaskScope()
{
    current = previous;
}

// The state left by stopMessaging (or never touched) is the state to start from; only what
// depends on the settings and the host is set here.
void startMessaging(HINSTANCE programInstance)
{
    tasks().clear();
    current = createTask(programInstance);
    resetMouse();
    resetKeyboard();
}

void stopMessaging()
{
    resetTimers();
    resetFocus();
    resetInput();
    resetMouse();
    resetCursors();
    resetKeyboard();
    resetIdle();
    tasks().clear();
    current = nullptr;
}

void forgetWindow(HWND hwnd)
{
    if (!hwnd)
        return;
    dropQueuedMessages(hwnd);
    dropTimers(hwnd);
    forgetInputWindow(hwnd);
    forgetFocus(hwnd);
    forgetSysModal(hwnd);
    forgetActiveWindow(hwnd);
}

void runOtherTasks()
{
    Task* self = current;
    std::vector<Task*> others;
    for (const auto& t : tasks())
        if (t.get() != self)
            others.push_back(t.get());
    std::vector<HWND> unpainted;
    for (Task* t : others)
        if (findTask(t))
            drainTask(*t, unpainted);
}

} // namespace win16::user
