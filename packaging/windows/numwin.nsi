; The Windows installer of numwin: the three programs in one folder under Program Files, a
; Start-menu folder with a shortcut to each, and an uninstaller listed in Windows' installed
; apps. Built by packaging/windows/dist.sh:
;
;   makensis -DVERSION=1.0.0 -DBIN=folder-with-the-exe-files -DOUT=setup.exe numwin.nsi
;
; /S installs and uninstalls without asking. The installer is a 64-bit program itself, as the
; programs are: they need 64-bit Windows anyway.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

Name "numwin ${VERSION}"
OutFile "${OUT}"
InstallDir "$PROGRAMFILES64\numwin"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\numwin"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "numwin"
    SetOutPath "$INSTDIR"
    File "${BIN}\quadcheck.exe"
    File "${BIN}\rowsort.exe"
    File "${BIN}\sumtable.exe"
    File "${BIN}\README.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateDirectory "$SMPROGRAMS\numwin"
    CreateShortcut "$SMPROGRAMS\numwin\quadcheck.lnk" "$INSTDIR\quadcheck.exe"
    CreateShortcut "$SMPROGRAMS\numwin\rowsort.lnk" "$INSTDIR\rowsort.exe"
    CreateShortcut "$SMPROGRAMS\numwin\sumtable.lnk" "$INSTDIR\sumtable.exe"
    CreateShortcut "$SMPROGRAMS\numwin\Uninstall numwin.lnk" "$INSTDIR\uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "numwin"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "numwin"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\numwin\quadcheck.lnk"
    Delete "$SMPROGRAMS\numwin\rowsort.lnk"
    Delete "$SMPROGRAMS\numwin\sumtable.lnk"
    Delete "$SMPROGRAMS\numwin\Uninstall numwin.lnk"
    RMDir "$SMPROGRAMS\numwin"
    Delete "$INSTDIR\quadcheck.exe"
    Delete "$INSTDIR\rowsort.exe"
    Delete "$INSTDIR\sumtable.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
