# The real main window, offscreen: one press that floods the whole field, drawing included.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(bench_window bench_window.cpp)
target_link_libraries(bench_window PRIVATE vorlund_window Qt6::Test benchmark::benchmark)
