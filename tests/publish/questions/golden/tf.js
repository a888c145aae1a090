ksv.updatePage({
"nonordinary": false,
"currentpage": "1_3q",
"pagename": "Question \"one\"",
"scriptstorun": ["mcObj.question({'radio':true, 'tf':true})"],
"contents":	"<div class=\"kv-question kv-question-tf\">" +
"<div id=\"qbar\" class=\"kv-question-bar\" style=\"position:absolute; left:0px; top:10px; width:1008px;\"><span class=\"kv-question-title\">Question \"one\"</span></div>" +
"<div class=\"kv-question-top\" style=\"position:absolute; left:20px; top:50px; width:968px; height:150px;\">" +
"<div class=\"kv-question-stem\" id=\"ksvStem\"><span style='text-align:left; margin-left:0px;'>Decide whether the statement is true.</span></div><div class=\"kv-statement\" id=\"ksvStatement\"><span style='text-align:left; margin-left:0px;'>The sky is \"green\" at noon.</span></div>" +
"</div>" +
"<div class=\"kv-question-bottom\" style=\"position:absolute; left:20px; top:210px; width:968px; height:340px;\">" +
"<div class=\"kv-options\" role=\"group\" aria-labelledby=\"ksvStem ksvStatement\">" +
"<div class=\"kv-option\" id=\"mcRow0\"><input type=\"checkbox\" name=\"mcOption\" id=\"mcOption0\" value=\"0\"><label for=\"mcOption0\"><span class=\"kv-option-letter\"></span><span class=\"kv-option-text\"><span style='text-align:left; margin-left:0px;'>True</span></span></label></div>" +
"<div class=\"kv-option\" id=\"mcRow1\"><input type=\"checkbox\" name=\"mcOption\" id=\"mcOption1\" value=\"1\"><label for=\"mcOption1\"><span class=\"kv-option-letter\"></span><span class=\"kv-option-text\"><span style='text-align:left; margin-left:0px;'>False</span></span></label></div>" +
"</div>" +
"</div>" +
"<button type=\"button\" id=\"ksvDone\" class=\"kv-done-button\" style=\"position:absolute; left:880px; top:570px; width:100px; height:40px;\"><span>Done</span></button>" +
"</div>"
});
