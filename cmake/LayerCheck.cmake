# The layer check under CTest: every quoted include of the sources follows cmake/layers.txt. It runs
# in every configuration that builds tests (the base-library-only one included) and needs no build.
if(ZD_BUILD_TESTS)
    set(zd_check_layers ${PROJECT_SOURCE_DIR}/cmake/check-layers.sh)
    add_test(NAME layers COMMAND sh ${zd_check_layers} ${PROJECT_SOURCE_DIR})
    # The check itself, on a small tree seeded with faults: each is named by file and line, and the
    # run fails; a table whose modules name each other is rejected.
    set(zd_layer_fixture ${PROJECT_SOURCE_DIR}/tests/layers/fixture)
    add_test(NAME layers_fixture
             COMMAND sh -c "sh \"$1\" \"$2\" layers.txt; echo \"exit code $?\"" sh ${zd_check_layers} ${zd_layer_fixture})
    set_tests_properties(layers_fixture PROPERTIES PASS_REGULAR_EXPRESSION
        "^base/a/A.h:2: forbidden #include \"base/b/B.h\": base/a may not include base/b [^\n]*\nbase/a/Up.h:2: #include \"../b/B.h\" climbs folders[^\n]*\nbase/c/C.h:1: no module of layers.txt holds this file[^\n]*\nmid/Mid.h:3: forbidden #include \"top/Top.h\": mid may not include top [^\n]*\n4 forbidden include[^\n]*\nexit code 1\n$")
    add_test(NAME layers_cycle
             COMMAND sh -c "sh \"$1\" \"$2\" ../cycle.txt 2>&1; echo \"exit code $?\"" sh ${zd_check_layers} ${zd_layer_fixture})
    set_tests_properties(layers_cycle PROPERTIES PASS_REGULAR_EXPRESSION
        "top and mid may include each other[^\n]*\nexit code 2\n$")
endif()
