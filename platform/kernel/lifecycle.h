// Start-up and shut-down of the layer's subsystems, in the order Win16Startup calls them.
// Every shutdown leaves its subsystem as it was before its startup, so that a test can start
// the layer again.
#pragma once

namespace win16 {
namespace gdi {
void startup();  // screen framebuffer, stock objects, font system
void shutdown(); // deletes every GDI object still alive
} // namespace gdi
namespace user {
void startup();  // desktop window, system classes (controls among them), the program's task
void shutdown(); // destroys every window, class, timer, menu and task
} // namespace user
} // namespace win16
