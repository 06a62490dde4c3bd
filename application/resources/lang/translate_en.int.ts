<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>AIChatWindow</name>
    <message>
        <source>input_hint_action_mode</source>
        <translation>What should I do with the workbook?</translation>
    </message>
    <message>
        <source>input_hint_think_mode</source>
        <translation>What would you like to know about your data?</translation>
    </message>
    <message>
        <source>mode_switcher_tip</source>
        <translation>Switch between action mode and think mode</translation>
    </message>
    <message>
        <source>activate_action_mode</source>
        <translation>Action mode: the assistant changes the workbook</translation>
    </message>
    <message>
        <source>activate_think_mode</source>
        <translation>Think mode: the assistant answers and explains</translation>
    </message>
    <message>
        <source>action_mode</source>
        <translation>Action mode</translation>
    </message>
    <message>
        <source>think_mode</source>
        <translation>Think mode</translation>
    </message>
    <message>
        <source>eraser</source>
        <translation>Clear the conversation</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>Saved prompts</translation>
    </message>
    <message>
        <source>send_message</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>open_workbook_first</source>
        <translation>Open or create a workbook first, then type your request here.</translation>
    </message>
</context>
<context>
    <name>ExcelMessages</name>
    <message>
        <source>skipped_rules</source>
        <translation>Rules not applied</translation>
    </message>
    <message>
        <source>check_no_header</source>
        <translation>The table has no column headers to check.</translation>
    </message>
    <message>
        <source>invalid_category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>invalid_type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>range_position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>cell_value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>error_desc</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>none_text</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>blank_row</source>
        <translation>Blank row</translation>
    </message>
    <message>
        <source>blank_col</source>
        <translation>Blank column</translation>
    </message>
    <message>
        <source>range_label</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>missing_cells</source>
        <translation>Missing values</translation>
    </message>
    <message>
        <source>error_cells</source>
        <translation>Error values</translation>
    </message>
    <message>
        <source>data_valid_cols</source>
        <translation>Wrong data types</translation>
    </message>
    <message>
        <source>format_valid_cols</source>
        <translation>Wrong formats</translation>
    </message>
    <message>
        <source>data_range_cols</source>
        <translation>Values out of range</translation>
    </message>
    <message>
        <source>matching_cells</source>
        <translation>Mismatched values</translation>
    </message>
    <message>
        <source>duplicated_rows</source>
        <translation>Duplicate rows</translation>
    </message>
    <message>
        <source>duplicated_cols</source>
        <translation>Duplicate columns</translation>
    </message>
    <message>
        <source>blank_rows_cols</source>
        <translation>Blank rows and columns</translation>
    </message>
    <message>
        <source>non_unique_cols</source>
        <translation>Values that should be unique</translation>
    </message>
    <message>
        <source>sum_cells</source>
        <translation>Totals that do not add up</translation>
    </message>
    <message>
        <source>#NULL!</source>
        <translation>Empty intersection (#NULL!)</translation>
    </message>
    <message>
        <source>#DIV/0!</source>
        <translation>Division by zero (#DIV/0!)</translation>
    </message>
    <message>
        <source>#VALUE!</source>
        <translation>Wrong value type (#VALUE!)</translation>
    </message>
    <message>
        <source>#REF!</source>
        <translation>Invalid reference (#REF!)</translation>
    </message>
    <message>
        <source>#NAME?</source>
        <translation>Unknown name (#NAME?)</translation>
    </message>
    <message>
        <source>#NUM!</source>
        <translation>Invalid number (#NUM!)</translation>
    </message>
    <message>
        <source>#N/A</source>
        <translation>Value not available (#N/A)</translation>
    </message>
    <message>
        <source>#GETTING_DATA</source>
        <translation>Still loading data (#GETTING_DATA)</translation>
    </message>
    <message>
        <source>#SPILL!</source>
        <translation>Spill range blocked (#SPILL!)</translation>
    </message>
    <message>
        <source>#CALC!</source>
        <translation>Calculation error (#CALC!)</translation>
    </message>
    <message>
        <source>#FIELD!</source>
        <translation>Invalid field (#FIELD!)</translation>
    </message>
    <message>
        <source>#UNKNOWN!</source>
        <translation>Unsupported data type (#UNKNOWN!)</translation>
    </message>
    <message>
        <source>#FORMULA!</source>
        <translation>Formula error (#FORMULA!)</translation>
    </message>
    <message>
        <source>#WARN_NONE!</source>
        <translation>Empty cell</translation>
    </message>
    <message>
        <source>int</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>float</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>datetime</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>special</source>
        <translation>Special format</translation>
    </message>
    <message>
        <source>str</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>string</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>xlErrorNull_desc</source>
        <translation>Incorrect range operator</translation>
    </message>
    <message>
        <source>xlErrorDiv0_desc</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>xlErrorValue_desc</source>
        <translation>Wrong data type or argument</translation>
    </message>
    <message>
        <source>xlErrorRef_desc</source>
        <translation>Reference to an invalid cell or range</translation>
    </message>
    <message>
        <source>xlErrorName_desc</source>
        <translation>Undefined name or misspelt function name</translation>
    </message>
    <message>
        <source>xlErrorNum_desc</source>
        <translation>Invalid number or result out of range</translation>
    </message>
    <message>
        <source>xlErrorNA_desc</source>
        <translation>Value not available</translation>
    </message>
    <message>
        <source>xlErrorGettingData_desc</source>
        <translation>Getting data from an external source</translation>
    </message>
    <message>
        <source>xlErrorSpill_desc</source>
        <translation>Dynamic array formula cannot spill</translation>
    </message>
    <message>
        <source>xlErrorCalc_desc</source>
        <translation>Dynamic array formula gave an invalid result</translation>
    </message>
    <message>
        <source>xlErrorField_desc</source>
        <translation>Invalid structured reference</translation>
    </message>
    <message>
        <source>xlErrorUnknown_desc</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>xlErrorFormula_desc</source>
        <translation>Formula error</translation>
    </message>
    <message>
        <source>xlWarnNone_desc</source>
        <translation>Empty value</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>File_New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>File_Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>File_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>File_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>File_Save_As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Check_All</source>
        <translation>Check All</translation>
    </message>
    <message>
        <source>Beautify</source>
        <translation>Beautify</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyze</translation>
    </message>
    <message>
        <source>shrink</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>fore_excel</source>
        <translation>Show the workbook</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Clear chat</translation>
    </message>
    <message>
        <source>clear_confirm</source>
        <translation>Clear all chat messages?</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>save_complete</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>drag_to_open</source>
        <translation>Drop to open the workbook</translation>
    </message>
    <message>
        <source>operation_running</source>
        <translation>Please wait: an operation is still running</translation>
    </message>
    <message>
        <source>start_failed</source>
        <translation>Start-up failed</translation>
    </message>
    <message>
        <source>next_step</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>add_bookmark</source>
        <translation>Add to bookmarks</translation>
    </message>
    <message>
        <source>copy_content</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>edit_content</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>like_content</source>
        <translation>Helpful</translation>
    </message>
    <message>
        <source>dislike_content</source>
        <translation>Not helpful</translation>
    </message>
    <message>
        <source>retry_content</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>select_range_failed</source>
        <translation>Could not select %1: the range no longer exists or the workbook is closed.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>system_error</source>
        <translation>An unexpected error occurred. Please restart the application; if the problem persists, contact support.</translation>
    </message>
    <message>
        <source>AppName</source>
        <translation>Orvantel</translation>
    </message>
    <message>
        <source>save_dialog</source>
        <translation>The workbook has unsaved changes. Do you want to save them before closing?</translation>
    </message>
    <message>
        <source>save_choice_save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>save_choice_discard</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>save_choice_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>status_start</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <source>status_request</source>
        <translation>Waiting for the assistant's answer…</translation>
    </message>
    <message>
        <source>status_excel</source>
        <translation>Applying the changes in Excel…</translation>
    </message>
    <message>
        <source>status_finish</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>status_error</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <source>status_ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>status_connecting</source>
        <translation>Checking the network connection…</translation>
    </message>
    <message>
        <source>status_connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>status_connection_failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>status_connection_error</source>
        <translation>The service cannot be reached. See the 【a1】network help【/a1】, or 【a2】check the connection again【/a2】.</translation>
    </message>
    <message>
        <source>check_sheet_warning</source>
        <translation>This sheet holds more data than can be checked at once, so only part of it will be checked. Continue?</translation>
    </message>
    <message>
        <source>check_all_complete</source>
        <translation>Data check complete</translation>
    </message>
    <message>
        <source>switch_think_prompt</source>
        <translation>This request may need deeper reasoning. Switch to think mode and try again?</translation>
    </message>
    <message>
        <source>run_code_failure</source>
        <translation>The generated code could not run in Excel. 【a】Try again in think mode【/a】.</translation>
    </message>
    <message>
        <source>service_answer_too_large</source>
        <translation>The service sent an answer larger than 【VAR1】 MB, which was refused. Try a smaller range or a shorter request.</translation>
    </message>
    <message>
        <source>service_no_answer_in_time</source>
        <translation>The service did not answer in time. Please try again later.</translation>
    </message>
    <message>
        <source>service_error_status</source>
        <translation>The service failed (HTTP status 【VAR1】). Please try again later.</translation>
    </message>
    <message>
        <source>feedback_workbook_sent</source>
        <translation>Your workbook file was sent to the service with this failure report, so that the failure can be looked into.</translation>
    </message>
    <message>
        <source>run_code_stopped</source>
        <translation>The macro ran longer than the time limit and was stopped; the workbook was restored to how it was before the run.</translation>
    </message>
    <message>
        <source>operation_not_available</source>
        <translation>This operation is not available yet.</translation>
    </message>
    <message>
        <source>analyze_sheet_complete</source>
        <translation>The sheet analysis is complete. 【a】Save it as a report【/a】.</translation>
    </message>
    <message>
        <source>beautify_sheet_complete</source>
        <translation>The sheet has been styled with the theme “【VAR1】”. 【a】Choose another theme【/a】.</translation>
    </message>
    <message>
        <source>beautify_sheet_complete_nochoice</source>
        <translation>The sheet has been styled with the theme “【VAR1】”.</translation>
    </message>
    <message>
        <source>beautify_sheet_bg_start</source>
        <translation>This sheet is large, so it is being styled in the background. You can keep working; you will be told when it is ready.</translation>
    </message>
    <message>
        <source>beautify_sheet_bg_replace</source>
        <translation>The styled copy will replace the sheet “【VAR1】”. Continue?</translation>
    </message>
    <message>
        <source>beautify_sheet_bg_complete</source>
        <translation>Background styling with the theme “【VAR1】” is finished. 【a1】Load the styled sheet into the workbook【/a1】.</translation>
    </message>
    <message>
        <source>beautify_sheet_failure</source>
        <translation>Styling the sheet failed. Please try again.</translation>
    </message>
    <message>
        <source>beautify_failed</source>
        <translation>Background styling failed</translation>
    </message>
    <message>
        <source>beautify_sheet_bg_changed</source>
        <translation>The sheet “【VAR1】” has changed since the styled copy was made (or another workbook is open), so the copy was not applied. Style the sheet again to get a copy of its present state.</translation>
    </message>
    <message>
        <source>beautify_chart_only</source>
        <translation>The chart “【VAR1】” is selected. Style only this chart, or the whole sheet?</translation>
    </message>
    <message>
        <source>beautify_chart_exist</source>
        <translation>The sheet contains the charts 【VAR1】. 【a】Style the charts as well【/a】.</translation>
    </message>
    <message>
        <source>beautify_chart_add</source>
        <translation>The sheet has no chart yet. Would you like to add one?</translation>
    </message>
    <message>
        <source>beautify_chart_beautified</source>
        <translation>The chart has been styled with the theme “【VAR1】”. 【a】Choose another chart theme【/a】.</translation>
    </message>
    <message>
        <source>beautify_chart_added</source>
        <translation>A chart has been added and styled. 【a】Choose a chart theme【/a】.</translation>
    </message>
    <message>
        <source>save_report_complete</source>
        <translation>The report has been saved. Open it now?</translation>
    </message>
    <message>
        <source>report_contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>check_spell_stored</source>
        <translation>【VAR1】 corrections are still waiting for review. 【a】Continue the check【/a】.</translation>
    </message>
    <message>
        <source>check_spell_complete</source>
        <translation>The spelling check is complete.</translation>
    </message>
    <message>
        <source>open_none_excel_reminder</source>
        <translation>The opened file (【VAR1】) is not an Excel workbook, so some features may not be available.</translation>
    </message>
    <message>
        <source>save_report_type_title</source>
        <translation>Choose the report type</translation>
    </message>
    <message>
        <source>save_file_title</source>
        <translation>Save the 【VAR1】 report</translation>
    </message>
    <message>
        <source>save_report_type_choice</source>
        <translation>Report type</translation>
    </message>
    <message>
        <source>retry_think_mode</source>
        <translation>Retrying the request in think mode…</translation>
    </message>
    <message>
        <source>save_failed_disk_full</source>
        <translation>The workbook could not be saved as %1: the disk is full. Free some space or choose another folder.</translation>
    </message>
    <message>
        <source>save_failed_no_permission</source>
        <translation>The workbook could not be saved as %1: there is no permission to write there. Choose another folder.</translation>
    </message>
    <message>
        <source>save_failed_locked</source>
        <translation>The workbook could not be saved as %1: the file is open in another program. Close it there or choose another name.</translation>
    </message>
    <message>
        <source>save_failed</source>
        <translation>The workbook could not be saved as %1.</translation>
    </message>
    <message>
        <source>workbook_read_only</source>
        <translation>%1 is read-only: it is opened read-only, and the result will be saved as %2.</translation>
    </message>
    <message>
        <source>csv_result_as_xlsx</source>
        <translation>A CSV file keeps no formatting: the result will be saved as %1.</translation>
    </message>
    <message>
        <source>output_folder_not_writable</source>
        <translation>The result cannot be saved in %1: that folder cannot be written. Choose another place for the result.</translation>
    </message>
    <message>
        <source>result_not_saved</source>
        <translation>The request did not succeed, so nothing was saved.</translation>
    </message>
    <message>
        <source>sheets_not_kept</source>
        <translation>These sheets could not be kept, because their names are not allowed: %1</translation>
    </message>
    <message>
        <source>pivots_not_kept</source>
        <translation>These pivot tables could not be opened (a pivot table on a protected sheet cannot be laid out here) and would be left out of the workbook when it is saved: %1</translation>
    </message>
    <message>
        <source>run_code_reason</source>
        <translation>The macro reported: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>login</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>account_email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>account_password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>account_captcha</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>terms_title</source>
        <translation>User agreement</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>general</source>
        <translation>General</translation>
    </message>
    <message>
        <source>account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>excel</source>
        <translation>Spreadsheet</translation>
    </message>
    <message>
        <source>about</source>
        <translation>About</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>ui_language</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>llm_language</source>
        <translation>AI answer language</translation>
    </message>
    <message>
        <source>ui_font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>auto_check_update</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>check_freq_daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>check_freq_weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>check_freq_monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>check_update</source>
        <translation>Check for updates now</translation>
    </message>
    <message>
        <source>restart_app</source>
        <translation>The new interface language takes effect after a restart. Restart now?</translation>
    </message>
    <message>
        <source>error_on_update</source>
        <translation>The service did not accept the new settings. The previous AI answer language is kept.</translation>
    </message>
    <message>
        <source>guest_account</source>
        <translation>Guest account</translation>
    </message>
    <message>
        <source>new_register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>logout_confirm_message</source>
        <translation>Log out? The workbook is closed and the program starts again.</translation>
    </message>
    <message>
        <source>open_register_page</source>
        <translation>The registration page opens in your browser…</translation>
    </message>
    <message>
        <source>system_excel_info</source>
        <translation>System and spreadsheet</translation>
    </message>
    <message>
        <source>settings_title</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>system_version</source>
        <translation>System version</translation>
    </message>
    <message>
        <source>engine_version</source>
        <translation>Spreadsheet version</translation>
    </message>
    <message>
        <source>excel_version_unknown</source>
        <translation>not known yet</translation>
    </message>
    <message>
        <source>visit_official_website</source>
        <translation>Visit the website</translation>
    </message>
    <message>
        <source>copyright_statement</source>
        <translation>Copyright © Tarvelquinam. All rights reserved.

Orvantel works beside your spreadsheet: it reads the workbook you open, asks the AI service and writes the results back into the workbook.</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>auth.split_login</source>
        <translation>Or log in with</translation>
    </message>
    <message>
        <source>auth.wechat_login</source>
        <translation>Log in with WeChat</translation>
    </message>
    <message>
        <source>welcome_title</source>
        <translation>Welcome to Orvantel</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>start_using</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>welcome_slogan</source>
        <translation>Your assistant beside the spreadsheet</translation>
    </message>
    <message>
        <source>welcome_intro</source>
        <translation>Describe what you need in your own words: Orvantel checks, styles and analyses your workbook for you.</translation>
    </message>
    <message>
        <source>terms_checkbox</source>
        <translation>I have read and accept the</translation>
    </message>
    <message>
        <source>terms_link</source>
        <translation>user agreement</translation>
    </message>
    <message>
        <source>auth.welcome_message</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>register_title</source>
        <translation>Create an account</translation>
    </message>
    <message>
        <source>auth.register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>auth.login</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>auth.username</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>auth.email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>auth.password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>auth.confirm_password</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>auth.password_placeholder</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <source>auth.captcha</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>auth.register_button</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>register_success</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>user_info</source>
        <translation>Your account</translation>
    </message>
    <message>
        <source>auth.register.date</source>
        <translation>Registered on</translation>
    </message>
    <message>
        <source>auth.register.verify_note</source>
        <translation>We have sent you an email. Please 【a1】confirm your address【/a1】, then press Next.</translation>
    </message>
    <message>
        <source>auth.register.verify_failure</source>
        <translation>Your address is not confirmed yet.</translation>
    </message>
    <message>
        <source>auth.login_title</source>
        <translation>Log in to your account</translation>
    </message>
    <message>
        <source>auth.login_button</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>auth.forgot_password</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>login_success</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>auth.login.date</source>
        <translation>Logged in on</translation>
    </message>
    <message>
        <source>setting.title</source>
        <translation>Your settings</translation>
    </message>
    <message>
        <source>user.avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>ui_language</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>llm_language</source>
        <translation>Answers in</translation>
    </message>
    <message>
        <source>profile_update_pending</source>
        <translation>Your settings are saved, but the service could not take your profile now. It will be sent again at the next start.</translation>
    </message>
    <message>
        <source>auth.captcha_unavailable</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>auth.wechat_waiting</source>
        <translation>Confirm the log-in in the browser page that opened.</translation>
    </message>
    <message>
        <source>auth.wechat_expired</source>
        <translation>The WeChat log-in has expired. Press the button to try again.</translation>
    </message>
    <message>
        <source>auth.wechat_failed</source>
        <translation>The WeChat log-in did not succeed. Press the button to try again.</translation>
    </message>
    <message>
        <source>terms_title</source>
        <translation>User agreement</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>loading</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>check_update</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>loading_ui</source>
        <translation>Preparing the interface…</translation>
    </message>
    <message>
        <source>loading_excel</source>
        <translation>Starting the spreadsheet…</translation>
    </message>
    <message>
        <source>init_failure</source>
        <translation>Set-up was not completed. The program will close.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>title</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>version_info</source>
        <translation>Installed: {current_version}   Latest: {latest_version}</translation>
    </message>
    <message>
        <source>update_notes</source>
        <translation>What's new</translation>
    </message>
    <message>
        <source>update_now</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>update_later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>Downloading…</translation>
    </message>
    <message>
        <source>download_failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>updating</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <source>update_failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>update_complete</source>
        <translation>Update complete</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>title</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>OptionDialog</name>
    <message>
        <source>title</source>
        <translation>Choose the export format</translation>
    </message>
    <message>
        <source>choose</source>
        <translation>Please choose</translation>
    </message>
</context>
<context>
    <name>ThemePreviewWindow</name>
    <message>
        <source>title</source>
        <translation>Theme gallery</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AddBookmarkWindow</name>
    <message>
        <source>add_bookmark</source>
        <translation>Add bookmark</translation>
    </message>
    <message>
        <source>category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>bookmark_no_category</source>
        <translation>Enter a category.</translation>
    </message>
    <message>
        <source>bookmark_no_name</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>bookmark_no_text</source>
        <translation>This message has no text to save.</translation>
    </message>
    <message>
        <source>bookmark_name_exists</source>
        <translation>This name is already used in this category.</translation>
    </message>
    <message>
        <source>bookmark_write_failed</source>
        <translation>The bookmarks file could not be written.</translation>
    </message>
</context>
<context>
    <name>WeChatLoginWindow</name>
    <message>
        <source>title</source>
        <translation>WeChat QR log-in</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>scan_hint</source>
        <translation>Scan the code with WeChat to log in</translation>
    </message>
    <message>
        <source>scan_prompt</source>
        <translation>Please scan the code to log in</translation>
    </message>
    <message>
        <source>load_failed</source>
        <translation>The QR code could not be loaded</translation>
    </message>
    <message>
        <source>login_success</source>
        <translation>Logged in!</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>The QR code has expired</translation>
    </message>
</context>
<context>
    <name>AgentDebugWindow</name>
    <message>
        <source>window_title</source>
        <translation>Agent Debug Window</translation>
    </message>
    <message>
        <source>label_name</source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>label_text</source>
        <translation>Instruction:</translation>
    </message>
    <message>
        <source>label_keywords</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>label_hint</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>button_report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>button_generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>button_test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>button_finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>finish_question</source>
        <translation>Did this command pass its test?</translation>
    </message>
    <message>
        <source>finish_title</source>
        <translation>Test result</translation>
    </message>
    <message>
        <source>saved_verified</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>saved_unverified</source>
        <translation>Marked as not verified!</translation>
    </message>
    <message>
        <source>save_failed</source>
        <translation>Save failed: </translation>
    </message>
    <message>
        <source>load_failed</source>
        <translation>The verified commands could not be read: </translation>
    </message>
    <message>
        <source>report_question</source>
        <translation>Send the test report to the service?</translation>
    </message>
    <message>
        <source>report_sent</source>
        <translation>Report sent! Thank you~</translation>
    </message>
    <message>
        <source>report_file</source>
        <translation>File name: </translation>
    </message>
    <message>
        <source>report_failed</source>
        <translation>Report failed: </translation>
    </message>
    <message>
        <source>no_report_file</source>
        <translation>no verified commands have been saved yet</translation>
    </message>
</context>
</TS>
