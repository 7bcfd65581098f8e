# Start-up against the toolkit's floor: the floor program, and the watcher that times both
# from outside on an X server (bench/startup.sh drives them).
add_executable(vorlund_floor floor.cpp)
target_link_libraries(vorlund_floor PRIVATE Qt6::Widgets)

find_package(X11)
if(X11_FOUND AND X11_Xext_FOUND)
  add_executable(startup_watch startup_watch.cpp)
  target_link_libraries(startup_watch PRIVATE X11::X11 X11::Xext)
else()
  message(STATUS "No X11/Xext development files: startup_watch is not built")
endif()
